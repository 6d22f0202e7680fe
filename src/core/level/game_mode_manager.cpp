/*
 * Chooses by CurrentGameMode which enemy and boss level numbers apply, which start-of-level
 * display appears and which end-screen handlers hear the outcome. The mode has to be set before
 * these calls, since with None the numbers are 0 and nothing is subscribed.
 */
#include "core/level/game_mode_manager.h"

#include "combat/hud/boss_rush_in_game_ui.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_manager.h"
#include "core/game_flow_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "economy/level_end/ui_game_over.h"
#include "enemies/enemy_manager.h"
#include "enemies/stats/enemy_level_number_controller.h"

namespace duskline {

REGISTER_COMPONENT(GameModeManager);

void GameModeManager::OnLevelStart() {
    // The mode is tested first, so the current zone is looked up in the campaign alone.
    if (CurrentGameMode != GameMode::Normal || SectorManager::CurrentZone()->isBossAvailable) return;
    UIManager::Instance->uIGameplay->ShowMissionObjectiveText();
}

void GameModeManager::OnTrialLevelStart() {
    UIManager::Instance->bossRushInGameUi->Show();
}

int GameModeManager::GetEnemyLevelNumber(EnemyType enemyType) const {
    if (CurrentGameMode == GameMode::None) return 0;
    // Reached only once a mode is set, so the enemy manager is not touched while there is none.
    const auto levels = EnemyManager::instance->enemyLevelNumberController;
    return CurrentGameMode == GameMode::Trial ? levels->GetEnemyLevelNumberForBossRushMode(enemyType)
                                              : levels->GetLevelNumber(enemyType);
}

int GameModeManager::GetBossLevelNumber(BossType bossType) const {
    if (CurrentGameMode == GameMode::None) return 0;
    const auto levels = EnemyManager::instance->enemyLevelNumberController;
    return CurrentGameMode == GameMode::Trial ? levels->GetBossLevelNumberForBossRushMode(bossType)
                                              : levels->GetLevelNumber(bossType);
}

void GameModeManager::SubscribeToLevelCompleteEvent() {
    if (CurrentGameMode == GameMode::None) return;
    // The mode is read once, at the time of subscribing. A later change of CurrentGameMode does
    // not swap the handlers, and both the win and the loss handler come from the same mode.
    const bool isTrial = CurrentGameMode == GameMode::Trial;
    UIGameOver* screen = &*UIManager::Instance->UiGameOver;
    GameFlowManager::OnLevelCompleteEvent.Subscribe(
        screen, isTrial ? &UIGameOver::OnTrialModeLevelComplete : &UIGameOver::OnNormalModeLevelComplete);
    GameFlowManager::OnLevelFailEvent.Subscribe(
        screen, isTrial ? &UIGameOver::OnTrialModeLevelFail : &UIGameOver::OnLevelFailEvent);
}

}  // namespace duskline
