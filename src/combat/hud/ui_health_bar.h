#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiImage;

/// A bar of two layers, of which one trails the other to show a change. It runs on real time.
class UIHealthBar final : public Component {
public:
    void Show(float duration);
    void Hide(float duration, Callback<> OnComplete = {});
    /// The value is clamped to 0..1; with no duration it shows at once.
    void SetValue(float value, float duration);

private:
    void Describe(Fields& fields) override;

    Ref<UiGroup> canvasGroup;
    Ref<UiImage> fillBackground;
    Ref<UiImage> fillForeground;
    Tween fillSequence;
};

}  // namespace duskline
