/*
 * Gathers the steps that the end screens have in common: where to go after a level, how many stars
 * a win earns, and how a piece of the screen pops in or vanishes. The functions keep no state and
 * reach the managers through their global instances.
 */
#include "economy/level_end/level_end_flow.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/loading/scene_loader.h"
#include "core/money/ad_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/chest_box_resource.h"

namespace duskline {
namespace {

constexpr int multipliedStars = 20;
constexpr IntRange newcomerStars{11, 13};
constexpr IntRange veteranStars{9, 12};
constexpr int veteranLevels = 20;

}  // namespace

bool IsLobbyOpen() {
    return LevelProgressionManager::IncrementalCurrentLevel() >=
           GameManager::Instance->playingLevelWithoutComingToLobby;
}

void LoadNextLevelWithoutLoadingLobby() {
    const Ref<LevelProgressionManager> levels = GameManager::Instance->levelProgressionManager;
    levels->sceneLoader->UnloadAllScene();
    GameManager::Instance->LoadLevel(levels->GetCurrentLevelIndex());
}

void ReturnToLobbyAfterWin() {
    LevelManager::Instance->LoadLobby();
    GameManager::Instance->adManager->ShowInterstitialAd(InterstitialPlacement::Lobby);
}

int DrawLeaderboardStars(bool wasMultiplierUsed, int levelsPlayed) {
    if (wasMultiplierUsed) return multipliedStars;
    // Level 20 itself already draws from the veteran range; a used multiplier skips the draw
    // altogether.
    return (levelsPlayed >= veteranLevels ? veteranStars : newcomerStars).Draw();
}

Tween AnimatePanel(Movable panel) {
    // Starting from a collapse lets a repeated call replay the pop from zero.
    CollapsePanel(panel);
    return panel.transform->Tweens().Scale(panel, 1, 0.2f).WithEase(Ease::OutBack, 2);
}

void CollapsePanel(Movable panel) {
    // A pop still running would otherwise scale the panel up again after the reset.
    KillTweens(panel.transform);
    panel.transform->SetLocalScale(0);
}

}  // namespace duskline
