/*
 * Raises the start and stop of firing from pointer events, according to the selected control.
 * OnCreate subscribes and applies the stored setting; after that, the control and whether a zone
 * is running together decide if the fire button shows.
 */
#include "combat/hud/ui_shoot.h"

#include "combat/hud/input_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

REGISTER_COMPONENT(UIShoot);

void UIShoot::Describe(Fields& fields) {
    fields.Required("shootButtonRect", shootButtonRect);
    fields.Action("OnShootButtonEnter", this, &UIShoot::OnShootButtonEnter);
}

void UIShoot::OnCreate() {
    const GameManager& game = *GameManager::Instance;
    game.inputManager->OnPointerDownEvent.Subscribe(this, &UIShoot::OnPointerDown);
    game.inputManager->OnPointerUpEvent.Subscribe(this, &UIShoot::OnPointerUp);
    game.settingManager->OnControlChangeEvent.Subscribe(this, &UIShoot::ToggleControl);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &UIShoot::OnZoneStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &UIShoot::OnZoneComplete);
    ToggleControl(game.settingManager->GetSelectedControl());
}

bool UIShoot::IsPointerOverShootButton() const {
    return GameManager::Instance->inputManager->isPointerDown &&
           shootButtonRect->ContainsScreenPoint(Input::TouchPosition());
}

void UIShoot::ToggleShootButton(bool state) {
    shootButtonRect->SetActive(state);
    // Stops a press or release animation still running, so it cannot work against the pop-in.
    KillTweens(shootButtonRect);
    if (state) Tweens().Scale(shootButtonRect, 1, 0.3f).WithEase(Ease::OutBack);
}

void UIShoot::ToggleControl(bool isAuto) {
    shootInput = isAuto ? ShootInput::AutoShoot : ShootInput::ShootButton;
    // Choosing the button between zones only records the choice; OnZoneStart then brings the
    // button up.
    ToggleShootButton(!isAuto && isZoneRunning);
}

void UIShoot::OnPointerDown() {
    if (shootInput == ShootInput::ShootButton) {
        if (!IsPointerOverShootButton()) return;
        Tweens().Scale(shootButtonRect, 0.9f, 0.2f);
    }
    StartShootEvent.Raise();
}

void UIShoot::OnPointerUp() {
    // Raised wherever the finger lifts, so sliding off the button before letting go still ends the
    // firing.
    StopShootEvent.Raise();
    if (shootInput == ShootInput::ShootButton) Tweens().Scale(shootButtonRect, 1, 0.2f);
}

void UIShoot::OnShootButtonEnter() {
    // Entering the button starts firing too, for a touch that began elsewhere.
    if (shootInput == ShootInput::ShootButton) StartShootEvent.Raise();
}

void UIShoot::OnZoneStart() {
    isZoneRunning = true;
    if (shootInput == ShootInput::ShootButton) ToggleShootButton(true);
}

void UIShoot::OnZoneComplete() {
    isZoneRunning = false;
    if (shootInput != ShootInput::ShootButton) return;
    // Ends the firing even if the finger is still down. It comes before the hiding, which also
    // kills the scale tween started here.
    OnPointerUp();
    ToggleShootButton(false);
}

}  // namespace duskline
