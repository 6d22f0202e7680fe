/*
 * Shows and hides a panel in up to three styles, chosen by switches. Show and Hide first stop the
 * tweens on the group and the panel, then start the styles in use. The scale and side styles fade
 * the group and report through OnShown once their movement ends, while the dynamic style raises
 * its events at once and follows a world point in OnUpdate.
 */
#include "toolkit/widgets/game_menu.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(GameMenu);

void GameMenu::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("panelHolder", panelHolder);
    fields.Optional("panelPointer", panelPointer);
    fields.Optional("mainCamera", mainCamera);
    fields.Optional("scaleMenuEnabled", scaleMenuEnabled);
    fields.Optional("sideMenuEnabled", sideMenuEnabled);
    fields.Optional("dynamicMenuEnabled", dynamicMenuEnabled);
    fields.Optional("fadeDuration", fadeDuration);
    fields.Optional("scaleDuration", scaleDuration);
    fields.Optional("moveDuration", moveDuration);
    fields.Optional("startScale", startScale);
    fields.Optional("endScale", endScale);
    fields.Optional("scaleEase", scaleEase);
    fields.Action("Show", this, &GameMenu::Show);
    fields.Action("Hide", this, &GameMenu::Hide);
}

void GameMenu::Show() {
    // A Show during a Hide must stop the old tweens, or their completions would still raise
    // OnHideEvent and shrink the panel that is now opening.
    KillTweens(canvasGroup);
    KillTweens(panelHolder);
    // Scale combines with either of the others, but dynamic wins over side. With the defaults,
    // scale and side both run, and OnShowEvent comes once from each.
    if (scaleMenuEnabled) ScaleMenuShow();
    if (dynamicMenuEnabled) {
        DynamicMenuShow();
    } else if (sideMenuEnabled) {
        SideMenuShow();
    }
}

void GameMenu::Hide() {
    KillTweens(canvasGroup);
    KillTweens(panelHolder);
    if (scaleMenuEnabled) ScaleMenuHide();
    if (dynamicMenuEnabled) {
        DynamicMenuHide();
    } else if (sideMenuEnabled) {
        SideMenuHide();
    }
}

void GameMenu::ScaleMenuShow() {
    Fade(0, 1);
    panelHolder->SetLocalScale(startScale);
    Tweens().Scale(panelHolder, endScale, scaleDuration).WithEase(scaleEase).OnComplete([this] { OnShown(); });
}

void GameMenu::ScaleMenuHide() {
    // Starting from the present alpha keeps a menu that is hidden halfway through its fade in from
    // flashing to full first.
    Fade(canvasGroup->Alpha(), 0).OnComplete([this] {
        OnHideEvent.Raise();
        panelHolder->SetLocalScale(0);
    });
}

void GameMenu::SideMenuShow() {
    Fade(0, 1);
    // A pivot of 1 hangs the panel below its position and 0 stands it on top, so the panel rises
    // without its position being changed.
    SlidePivot(1, 0).OnComplete([this] { OnShown(); });
}

void GameMenu::SideMenuHide() {
    Fade(canvasGroup->Alpha(), 0);
    SlidePivot(0, 1).OnComplete([this] {
        canvasGroup->SetAlpha(0);
        OnHideEvent.Raise();
    });
}

void GameMenu::DynamicMenuShow() {
    isDynamicMenuShow = true;
    OnShowEvent.Raise();
}

void GameMenu::DynamicMenuHide() {
    // Listeners run while the panel is still pinned; following stops after them.
    OnHideEvent.Raise();
    isDynamicMenuShow = false;
}

Tween GameMenu::Fade(float from, float to) {
    // Touches stay off during a fade in either direction. Only OnShown turns them on again, so a
    // half-shown menu cannot be pressed.
    canvasGroup->SetBlocksTouches(false);
    canvasGroup->SetAlpha(from);
    return Tweens().Fade(canvasGroup, to, fadeDuration);
}

Tween GameMenu::SlidePivot(float from, float to) {
    const auto setPivot = [this](float y) { panelHolder->SetPivot({panelHolder->Pivot().x, y}); };
    setPivot(from);
    // The tween works through a function and so needs the tag for KillTweens(panelHolder) to find
    // it.
    return Tweens().Value(from, to, moveDuration, setPivot).Tag(panelHolder);
}

void GameMenu::OnShown() {
    canvasGroup->SetBlocksTouches(true);
    OnShowEvent.Raise();
}

// Places the panel once right away; it follows the target each frame only after DynamicMenuShow.
void GameMenu::SetPanelPointer(Ref<Transform> target) {
    sideMenuEnabled = false;
    dynamicMenuEnabled = true;
    panelPointer = target;
    UpdatePanelPosition();
}

void GameMenu::OnUpdate() {
    if (isDynamicMenuShow) UpdatePanelPosition();
}

void GameMenu::UpdatePanelPosition() {
    if (!panelPointer || !mainCamera) return;
    // The factor of 0 drops the depth that the projection leaves in z.
    panelHolder->SetPosition(mainCamera->WorldToScreen(panelPointer->Position()) * Vec3(1, 1, 0));
}

}  // namespace duskline
