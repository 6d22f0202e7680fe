/*
 * Arms itself if the step is unfinished and the player owns a medkit, then waits for a level to
 * start and for the player to be hurt. A hit that leaves health in a middle band switches the
 * input off, and shortly afterwards time stops with the spotlight on the medkit. The spotlight's
 * tap or the use of a medkit completes the step. The bar's isTutorialStart flag tells whether
 * there is still a pause and an input lock to undo.
 */
#include "engagement/tutorials/medkit_use_in_game_tutorial.h"

#include "combat/camera/camera_controller.h"
#include "combat/hud/input_manager.h"
#include "combat/hud/ui_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/consumables/ui_consumable.h"
#include "economy/consumables/ui_consumable_info.h"
#include "economy/managers.h"
#include "engine/ui/ui_rect.h"

namespace duskline {
namespace {

// Both ends count: 20 and 90 pass. A graze from 100 to 95 does not, but a later hit that leaves 85
// still can, since the step keeps listening.
constexpr float leastHealthPercentage = 20;
constexpr float mostHealthPercentage = 90;
/// Lets the hit be seen before everything stops.
constexpr float pauseDelaySeconds = 0.25f;

UIConsumable& Bar() {
    return *UIManager::Instance->UiConsumable;
}

}  // namespace

REGISTER_COMPONENT(MedkitUseInGameTutorial);

void MedkitUseInGameTutorial::Init() {
    TutorialActionBase::Init();
    if (IsComplete() || Consumables().GetConsumableCount(ResourceType::MedkitConsumable) <= 0) return;
    tutorialManager->SetCurrentTutorialStep(TutorialType);
    GameFlowManager::OnLevelStartEvent.Subscribe(this, &MedkitUseInGameTutorial::OnLevelStart);
}

void MedkitUseInGameTutorial::OnLevelStart() {
    if (IsComplete() || _isTutorialStart) return;
    _playerEntity = PlayerEntity::instance;
    _playerEntity->playerHealthController->OnTakeDamageEvent.Subscribe(this, &MedkitUseInGameTutorial::StartTutorial);
    Consumables().OnUseConsumableEvent.Subscribe(this, &MedkitUseInGameTutorial::OnMedKitUse);
}

bool MedkitUseInGameTutorial::IsWorthHealing() const {
    const float health = _playerEntity->playerHealthController->GetPlayerRemainingHealthPercentage();
    return SectorManager::CurrentZone()->_totalEnemyCountInAZone > 1 && health >= leastHealthPercentage &&
           health <= mostHealthPercentage;
}

bool MedkitUseInGameTutorial::IsFightOver() const {
    return _playerEntity->playerHealthController->isDead || !LevelManager::Instance->IsRunning();
}

void MedkitUseInGameTutorial::StartTutorial() {
    if (IsComplete() || _isTutorialStart || !IsWorthHealing()) return;
    // Both flags go up first, so that another hit during the delay cannot start the step again.
    Bar().isTutorialStart = _isTutorialStart = true;
    TutorialActionBase::StartTutorial();
    GameManager::Instance->inputManager->ToggleInput(false);
    pendingPause = StartRoutine(PauseShortly());
}

Routine MedkitUseInGameTutorial::PauseShortly() {
    co_await RealSeconds(pauseDelaySeconds);
    // The settings may have paused the game meanwhile.
    while (Time::Scale() == 0 && !IsFightOver()) co_await NextFrame();
    if (!IsFightOver()) {
        PointAtMedkit();
        co_return;
    }
    // The pause and the input now belong to the revive offer or to the level's end.
    Bar().isTutorialStart = false;
    if (!LevelManager::Instance->IsRunning()) Bar().ToggleUI(false);
}

void MedkitUseInGameTutorial::PointAtMedkit() {
    CameraController::Instance->PauseTime(true);
    Bar().ActivateHealthConsumableByForce();
    // Brings the layout up to date after the forced activation, before the spotlight is aimed at
    // the button.
    Bar().Get<UiRect>()->RebuildLayout();
    Spotlight(Bar().allUiConsumableInfos.front()->Get<UiRect>(), {.sizeDeltaAddition = {60, 60}, .alpha = 0.9f},
              {this, &MedkitUseInGameTutorial::OnTutorialComplete});
    uiFocus->ShowMessage("You`ve been hit ! \n Use Health Kit to recover.", 0, 50);
    uiFocus->ShowArrow(AlignmentType::LEFT, 50);
}

void MedkitUseInGameTutorial::OnMedKitUse(ResourceType type) {
    if (type == ResourceType::MedkitConsumable) OnTutorialComplete();
}

// Can run twice for one tap: through OnMedKitUse when the button's press uses the medkit, and then
// as the tap's callback. The first call lowers the bar's flag, so the second leaves pause and
// input alone. A medkit used before the step has started just stores the step as done.
void MedkitUseInGameTutorial::OnTutorialComplete() {
    if (!IsComplete()) TutorialActionBase::OnTutorialComplete();
    if (!std::exchange(Bar().isTutorialStart, false)) return;
    // A medkit used during the short delay gets here before the pause, which must not follow
    // afterwards.
    pendingPause.Stop();
    GameManager::Instance->inputManager->ToggleInput(true);
    uiFocus->HideUIFocus();
    CameraController::Instance->PauseTime(false);
}

}  // namespace duskline
