/*
 * Drives the overlays above the screens: colour fades and flashes on one image, a vignette, a
 * circular wipe passed on to UITransition, and the two panels of the network check. Colour fades
 * and flashes share fadeTween and go through StartFade, which ends the earlier one first. The
 * network check is a loop: without a network, CheckInternet leaves the processing overlay up and
 * shows a panel, and hiding that panel runs CheckInternet again.
 */
#include "toolkit/screen/common_stuffs.h"

#include "engine/platform/device.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "toolkit/screen/common_msg_panel.h"
#include "toolkit/screen/ui_transition.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {

REGISTER_COMPONENT(CommonStuffs);

namespace {

constexpr float panelFadeSeconds = 0.2f;

}  // namespace

void CommonStuffs::Describe(Fields& fields) {
    fields.Required("UIFocus", uIFocus);
    fields.Required("UITransition", uITransition);
    fields.Required("CommonMsg", CommonMsg);
    fields.Required("canvas", canvas);
    fields.Required("handUI", handUI);
    fields.Required("fadeImg", fadeImg);
    fields.Required("vignetteImg", vignetteImg);
    fields.Required("ProcessingOverlay", ProcessingOverlay);
    fields.Required("NoInternetPanel", NoInternetPanel);
    fields.Action("HideNoInternetPanel", this, &CommonStuffs::HideNoInternetPanel);
}

// The colour is set at once, so during a delay the image already shows its starting alpha. The
// tween is returned for the callers to add ease, loops or real time.
Tween CommonStuffs::StartFade(Color from, float toAlpha, float duration, float delay, Callback<> onComplete) {
    fadeTween.Kill();
    fadeImg->SetColor(from);
    fadeTween = Tweens().Fade(fadeImg, toAlpha, duration).Delay(delay).OnComplete(onComplete);
    return fadeTween;
}

void CommonStuffs::FadeIn(Color color, float duration, float delay, Callback<> onComplete) {
    StartFade(color.WithAlpha(0), 1, duration, delay, onComplete).WithEase(Ease::Linear).Unscaled();
}

void CommonStuffs::FadeOut(Color color, float duration, float delay, Callback<> onComplete) {
    StartFade(color.WithAlpha(1), 0, duration, delay, onComplete).WithEase(Ease::Linear);
}

void CommonStuffs::Flash(Color color, float delay, float duration, int repeat, Callback<> onComplete) {
    StartFade(color, 0, duration, delay, onComplete).Unscaled().Loops(std::max(repeat, 1));
    // Raised as the flash is set up, without waiting for its delay.
    OnFlashEvent.Raise();
}

void CommonStuffs::FadeInCircular(float duration, float delay, Callback<> onComplete) {
    uITransition->FadeIn(duration, delay, onComplete);
}

void CommonStuffs::FadeOutCircular(float duration, float delay, Callback<> onComplete) {
    uITransition->FadeOut(duration, delay, onComplete);
}

void CommonStuffs::FadeVignette(float alpha, float duration) {
    KillTweens(vignetteImg);
    // It must be active for the fade to be seen. At the end an alpha of 0 switches it off, while
    // 0.3 leaves it on.
    vignetteImg->SetActive(true);
    Tweens().Fade(vignetteImg, alpha, duration).OnComplete([this, alpha] { vignetteImg->SetActive(alpha > 0); });
}

void CommonStuffs::OnLoadLobby() {
    canvas->SetTakesTouches(true);
}

void CommonStuffs::OnLoadLevel() {
    canvas->SetTakesTouches(false);
}

void CommonStuffs::CheckInternet() {
    ShowProcessingOverlay(true);
    if (Device::IsReachable()) {
        // Ends the fade-in begun a moment ago and fades back out from whatever alpha was reached.
        ShowProcessingOverlay(false);
    } else {
        ShowNoInternetPanel();
    }
}

void CommonStuffs::ShowProcessingOverlay(bool state) {
    KillTweens(ProcessingOverlay);
    // Switched on before the fade-in, but off only when the fade-out completes, so that both are
    // seen. The blocking of touches changes at once either way.
    if (state) ProcessingOverlay->SetActive(true);
    ProcessingOverlay->SetBlocksTouches(state);
    Tweens().Fade(ProcessingOverlay, state ? 1 : 0, panelFadeSeconds).OnComplete([this, state] {
        ProcessingOverlay->SetActive(state);
    });
}

void CommonStuffs::ShowNoInternetPanel() {
    KillTweens(NoInternetPanel);
    NoInternetPanel->SetBlocksTouches(true);
    Tweens().Fade(NoInternetPanel, 1, panelFadeSeconds);
}

void CommonStuffs::HideNoInternetPanel() {
    KillTweens(NoInternetPanel);
    Tweens().Fade(NoInternetPanel, 0, panelFadeSeconds).OnComplete([this] {
        // The panel goes on blocking touches until it has faded out; the new check then brings it
        // back if there is still no network.
        NoInternetPanel->SetBlocksTouches(false);
        CheckInternet();
    });
}

void CommonStuffs::ToggleHandUI(bool state) {
    handUI->SetActive(state);
}

}  // namespace duskline
