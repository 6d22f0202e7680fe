/*
 * Runs the end screen as a sequence of pages. ShowPanel resets everything, lists the statistics
 * and starts the reward page after a short wait; the screen then rests until the reward multiplier
 * reports that the player has chosen. That report starts Leave, which ends a defeat at once and
 * takes a win either to the lobby or on to the leaderboard and the gun panel. The outcome is kept
 * in isLevelComplete, because the report carries only whether the rewards were multiplied.
 */
#include "economy/level_end/level_end_ui.h"

#include "core/level/level_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/level_end/level_end_flow.h"
#include "economy/level_end/mission_stat_manager.h"
#include "economy/level_end/reward_multiplier.h"
#include "economy/level_end/ui_weapon_and_chestbox_panel.h"
#include "engagement/leaderboard/leader_board_manager.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr float rewardsDelay = 0.5f;
/// Seconds in which the multiplied amounts count up.
constexpr float multipliedPause = 1;
constexpr float leaderboardSeconds = 1.5f;

/// A hidden page stays active, so that what is on it has started by the time it shows.
void SetPanelActivity(Ref<UiGroup> panel, bool shown) {
    panel->SetAlpha(shown ? 1 : 0);
    panel->SetBlocksTouches(shown);
    panel->SetInteractable(shown);
}

}  // namespace

REGISTER_COMPONENT(LevelEndUI);

void LevelEndUI::Describe(Fields& fields) {
    fields.Required("missionStatManager", missionStatManager);
    fields.Required("rewardMultiplier", rewardMultiplier);
    fields.Required("leaderBoardManager", leaderBoardManager);
    fields.Required("uiWeaponAndChestboxPanel", uiWeaponAndChestboxPanel);
    fields.Required("LevelEndPanelCG", LevelEndPanelCG);
    fields.Required("StatAndRewardPanel", StatAndRewardPanel);
    fields.Required("LeaderboardAndGunPanel", LeaderboardAndGunPanel);
    fields.Optional("isLeaderboardActive", isLeaderboardActive);
}

void LevelEndUI::ResetPanels() {
    missionStatManager->ResetPanel();
    rewardMultiplier->ResetPanel();
    HidePanel(0, 0);
    SetPanelActivity(StatAndRewardPanel, false);
    SetPanelActivity(LeaderboardAndGunPanel, false);
}

void LevelEndUI::HidePanel(float duration, float delay) {
    // A fade still waiting or running would otherwise hide the screen after ShowPanel had opened
    // it again.
    KillTweens(LevelEndPanelCG);
    const auto hide = [this] { SetPanelActivity(LevelEndPanelCG, false); };
    // Without a duration the delay is ignored too, which lets ResetPanels hide the screen within
    // the same call.
    if (duration <= 0) return hide();
    Tweens().Fade(LevelEndPanelCG, 0, duration).WithEase(Ease::Linear).Delay(delay).Unscaled().OnComplete(hide);
}

void LevelEndUI::ShowPanel(bool levelComplete, const LevelCompleteInfo& info) {
    isLevelComplete = levelComplete;
    ResetPanels();
    SetPanelActivity(LevelEndPanelCG, true);
    SetPanelActivity(StatAndRewardPanel, true);
    missionStatManager->Init(info);
    rewardMultiplier->OnPaidEvent.Subscribe(this, &LevelEndUI::OnRewardsPaid);
    // The lambda holds its own copy of info, since the caller's object may be gone when the half
    // second is over.
    After(rewardsDelay, [this, info] { rewardMultiplier->Init(info); });
}

void LevelEndUI::OnRewardsPaid(bool wasMultiplied) {
    StartRoutine(Leave(wasMultiplied));
}

Routine LevelEndUI::Leave(bool wasMultiplied) {
    // The amounts count up for 0.6 seconds of this one, so the page does not change under them.
    if (wasMultiplied) co_await Seconds(multipliedPause);
    if (!isLevelComplete)
        co_return IsLobbyOpen() ? LevelManager::Instance->LoadLobby() : LoadNextLevelWithoutLoadingLobby();

    // Raised after the defeat branch has returned, so listeners hear of wins only, and before
    // either way out of the page.
    OnRewardsTakenEvent.Raise();
    if (!isLeaderboardActive) co_return ReturnToLobbyAfterWin();
    co_await GoToLeaderboardPanel(
        DrawLeaderboardStars(wasMultiplied, LevelProgressionManager::IncrementalCurrentLevel()));
}

Routine LevelEndUI::GoToLeaderboardPanel(int stars) {
    SetPanelActivity(LeaderboardAndGunPanel, true);
    SetPanelActivity(StatAndRewardPanel, false);
    leaderBoardManager->ShowLeaderBoard(stars);
    co_await Seconds(leaderboardSeconds);
    uiWeaponAndChestboxPanel->ResourceAndWeaponUpdate();
}

}  // namespace duskline
