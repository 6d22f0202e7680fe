/*
 * Holds the shared timings and tweens for opening, punching and closing pop-ups.
 */
#include "lobby/widgets/popup_motion.h"

#include "engine/ui/ui_group.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

constexpr float fadeSeconds = 0.1f;
constexpr float punchSeconds = 0.3f;

}  // namespace

void OpenPopup(Ref<UiGroup> popup, Ref<Transform> body, float punch) {
    ToggleCanvasGroup(popup, true, fadeSeconds);
    PunchPopup(body, punch);
}

void PunchPopup(Ref<Transform> body, float punch) {
    // Completing the old punch, not killing it, leaves the body at its rest scale, so quick
    // repeats do not add up.
    CompleteTweens(body);
    body->Tweens().PunchScale(body, punch, punchSeconds, {.vibrato = 1});
}

void ClosePopup(Ref<UiGroup> popup) {
    ToggleCanvasGroup(popup, false, fadeSeconds);
}

void RevealPriceButton(Ref<Component> button) {
    KillTweens(button->GetTransform());
    button->GetTransform()->SetLocalScale(0);
    // Waits as long as the opening punch lasts, so the button reaches full size after 0.5 seconds.
    button->Tweens().Scale(button, 1, 0.2f).WithEase(Ease::OutBack).Delay(punchSeconds);
}

}  // namespace duskline
