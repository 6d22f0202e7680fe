#pragma once

#include "engine/engine.h"

namespace duskline {

class CommonMsgPanel;
class UIFocus;
class UITransition;
class UiCanvas;
class UiGroup;
class UiImage;

/// The effects that lie over every screen. A new fade or flash drops the one before, with its callback.
class CommonStuffs final : public Component {
public:
    static inline Ref<CommonStuffs> Instance;
    static inline Event<> OnFlashEvent;

    /// Covers the screen, on real time.
    void FadeIn(Color color, float duration, float delay = 0, Callback<> onComplete = {});
    /// Uncovers the screen, on scaled time.
    void FadeOut(Color color, float duration, float delay = 0, Callback<> onComplete = {});
    void FadeInCircular(float duration, float delay = 0, Callback<> onComplete = {});
    void FadeOutCircular(float duration, float delay = 0, Callback<> onComplete = {});
    /// Fades from the colour's own alpha to nothing, `repeat` times and at least once.
    void Flash(Color color, float delay, float duration, int repeat = 0, Callback<> onComplete = {});
    void FadeVignette(float alpha, float duration);

    /// The overlays take touches in the lobby, and none in a level.
    void OnLoadLobby();
    void OnLoadLevel();

    /// Blocks the screen for as long as there is no network.
    void CheckInternet();
    void ShowProcessingOverlay(bool state);
    void ShowNoInternetPanel();
    /// Checks again afterwards.
    void HideNoInternetPanel();
    void ToggleHandUI(bool state);

    Ref<UIFocus> uIFocus;
    Ref<UITransition> uITransition;
    Ref<CommonMsgPanel> CommonMsg;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { ClaimInstance(Instance); }
    Tween StartFade(Color from, float toAlpha, float duration, float delay, Callback<> onComplete);

    Ref<UiCanvas> canvas;
    Ref<SceneObject> handUI;
    Ref<UiImage> fadeImg;
    Ref<UiImage> vignetteImg;
    Ref<UiGroup> ProcessingOverlay;
    Ref<UiGroup> NoInternetPanel;
    Tween fadeTween;
};

}  // namespace duskline
