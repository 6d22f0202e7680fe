#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;
class UiText;

/// A titled value over a bar whose back layer shows, in colour, how much it has risen or fallen.
class UIInfoSlider final : public Component {
public:
    void SetValue(const std::string& title, float value, float maxValue, const std::string& suffix, int multiplier);

private:
    void Describe(Fields& fields) override;

    Ref<UiText> titleText;
    Ref<UiImage> fillBGImage;
    Ref<UiImage> fillImage;
    Color positiveColor;
    Color negativeColor;
    Tween seq;
};

}  // namespace duskline
