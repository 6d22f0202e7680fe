#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiImage;
class UiSlider;
class UiText;

/// A stat row: an icon, a title, a value that counts to its figure and the next upgrade's, and a bar.
class UIStatInfo final : public Component {
public:
    void SetIcon(const Asset<Sprite>& sprite);
    void SetTitle(const std::string& title);
    /// A negative `next` is left out, and a negative `max` leaves the bar alone.
    void SetInfo(float current, float next = -1, float max = -1, const std::string& suffix = {});
    /// Stops any count.
    void SetInfo(const std::string& info);

private:
    void Describe(Fields& fields) override;

    Ref<UiImage> icon;
    Ref<UiText> titleText;
    Ref<UiText> infoText;
    Ref<UiSlider> slider;
    /// Of the next value.
    Color toColor;
    float duration = 0.5f;
    float lastFrom = 0;
    float lastTo = 0;
    Tween valueTween;
};

}  // namespace duskline
