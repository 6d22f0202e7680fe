#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class UiGroup;
class UiRect;

/// Shows and hides a panel: with a pop, and either sliding in from below or pinned over something in the world.
/// Each style in use raises the events for itself.
class GameMenu final : public Component {
public:
    Event<> OnShowEvent;
    Event<> OnHideEvent;

    void Show();
    void Hide();
    /// Switches to the pinned style.
    void SetPanelPointer(Ref<Transform> target);
    void UpdatePanelPosition();

    // One style alone, whichever are switched on.
    void ScaleMenuShow();
    void ScaleMenuHide();
    void SideMenuShow();
    void SideMenuHide();
    void DynamicMenuShow();
    void DynamicMenuHide();

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    Tween Fade(float from, float to);
    Tween SlidePivot(float from, float to);
    void OnShown();

    Ref<UiGroup> canvasGroup;
    Ref<UiRect> panelHolder;
    Ref<Transform> panelPointer;
    Ref<Camera> mainCamera;
    bool scaleMenuEnabled = true;
    bool sideMenuEnabled = true;
    bool dynamicMenuEnabled = false;
    float fadeDuration = 0.3f;
    float scaleDuration = 0.2f;
    float moveDuration = 0.2f;
    float startScale = 0;
    float endScale = 1;
    Ease scaleEase = Ease::OutBack;
    bool isDynamicMenuShow = false;
};

}  // namespace duskline
