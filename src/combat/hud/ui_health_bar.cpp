/*
 * Fades the bar in and out and moves its two fill layers one after the other. A new fade or value
 * replaces the one in progress.
 */
#include "combat/hud/ui_health_bar.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UIHealthBar);

void UIHealthBar::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("fillBackground", fillBackground);
    fields.Required("fillForeground", fillForeground);
}

void UIHealthBar::Show(float duration) {
    KillTweens(canvasGroup);
    Tweens().Fade(canvasGroup, 1, duration).Unscaled();
}

void UIHealthBar::Hide(float duration, Callback<> OnComplete) {
    KillTweens(canvasGroup);
    if (duration == 0) canvasGroup->SetAlpha(0);
    Tweens().Fade(canvasGroup, 0, duration).Unscaled().OnComplete(OnComplete);
}

void UIHealthBar::SetValue(float value, float duration) {
    fillSequence.Kill();
    value = Clamp01(value);
    // A drop moves the foreground first, a rise the background. From 1 to 0.6 with a duration of
    // 0.4, each layer takes 0.4 seconds, 0.8 in all.
    const bool drops = value < fillForeground->Fill();
    fillSequence = Tweens()
                       .Sequence()
                       .Append(Tweens().Fill(drops ? fillForeground : fillBackground, value, duration))
                       .Append(Tweens().Fill(drops ? fillBackground : fillForeground, value, duration))
                       .Unscaled();
    if (duration == 0) fillSequence.Complete();
}

}  // namespace duskline
