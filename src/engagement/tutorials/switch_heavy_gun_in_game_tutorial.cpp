/*
 * Arms the step at its level, and at the next zone start stops time and shows a message with an
 * arrow. A small routine then waits for a tap, which resumes time and stores the step. Zone starts
 * are always listened to, so the manager's current step decides whether anything happens.
 */
#include "engagement/tutorials/switch_heavy_gun_in_game_tutorial.h"

#include "combat/camera/camera_controller.h"
#include "core/game_flow_manager.h"
#include "engine/platform/input.h"

namespace duskline {

REGISTER_COMPONENT(SwitchHeavyGunInGameTutorial);

void SwitchHeavyGunInGameTutorial::Init() {
    TutorialActionBase::Init();
    if (ShouldShowTutorial() && !IsComplete()) tutorialManager->SetCurrentTutorialStep(TutorialType);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &SwitchHeavyGunInGameTutorial::OnZoneStart);
}

void SwitchHeavyGunInGameTutorial::OnZoneStart() {
    if (tutorialManager->GetCurrentTutorialStep() == TutorialStepType::SwitchToHeavyGun) StartTutorial();
}

void SwitchHeavyGunInGameTutorial::StartTutorial() {
    CameraController::Instance->PauseTime(true);
    TutorialActionBase::StartTutorial();
    uiFocus->ShowMessage("Switch To Heavy Gun", 0, 50);
    uiFocus->ShowArrow(AlignmentType::LEFT, -30);
    tapWait.Stop();
    tapWait = StartRoutine(CompleteOnTap());
}

Routine SwitchHeavyGunInGameTutorial::CompleteOnTap() {
    // A finger that is already down when the pause begins does not count: it must lift first, and
    // the next touch completes the step.
    co_await Until([] { return !Input::IsTouching(); });
    co_await Until([] { return Input::IsTouching(); });
    OnTutorialComplete();
}

void SwitchHeavyGunInGameTutorial::OnTutorialComplete() {
    CameraController::Instance->PauseTime(false);
    uiFocus->HideUIFocus();
    TutorialActionBase::OnTutorialComplete();
}

}  // namespace duskline
