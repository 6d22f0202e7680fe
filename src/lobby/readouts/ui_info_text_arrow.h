#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;
class UiText;

/// A counting value, with an arrow that hops up or down while it counts.
class UIInfoTextArrow final : public Component {
public:
    /// Does nothing for a value within 0.1 of the one shown.
    void SetValue(const std::string& title, float targetValue, const std::string& suffix);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Hop();

    Ref<UiText> titleText;
    Ref<UiImage> arrowImage;
    Color positiveColor;
    Color negativeColor;
    float currentValue = 0;
    float currentArrowJumpTimer = 0;
    Tween valueTween;
};

}  // namespace duskline
