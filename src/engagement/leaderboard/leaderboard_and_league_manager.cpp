/*
 * Switches the lobby panels on and off and passes the work of filling them to their managers. The
 * leaderboard and league panels go through Open, which fades in, fills the panel and then makes it
 * interactable, and through Close, which reverses this; the profile menu is left to its own
 * manager. Buttons reach the methods through the actions registered in Describe.
 */
#include "engagement/leaderboard/leaderboard_and_league_manager.h"

#include "engagement/leaderboard/leader_board_manager.h"
#include "engagement/leaderboard/league_system.h"
#include "engagement/profile/profile_manager.h"
#include "engine/ui/ui_group.h"

namespace duskline {

REGISTER_COMPONENT(LeaderboardAndLeagueManager);

void LeaderboardAndLeagueManager::Describe(Fields& fields) {
    using Self = LeaderboardAndLeagueManager;
    fields.Required("LeaderBoardManager", leaderBoardManager);
    fields.Required("LeagueSystem", leagueSystem);
    fields.Required("ProfileManager", profileManager);
    fields.Required("LeaderboardCanvasGroup", LeaderboardCanvasGroup);
    fields.Required("LeaguePanelCanvasGroup", LeaguePanelCanvasGroup);
    fields.Action("ShowStandings", this, &Self::ShowStandings);
    fields.Action("ShowLeague", this, &Self::ShowLeague);
    fields.Action("ShowProfileMenu", this, &Self::ShowProfileMenu);
    fields.Action("HideLeaderboard", this, &Self::HideLeaderboard);
    fields.Action("HideLeaguePanel", this, &Self::HideLeaguePanel);
    fields.Action("HideProfileMenu", this, &Self::HideProfileMenu);
}

void LeaderboardAndLeagueManager::ShowLeaderboard(int starCount, Callback<> endCallback) {
    // The star count and the callback are captured by value, because the fill runs after the fade,
    // when this call has long returned.
    Open(LeaderboardCanvasGroup, [=, this] { leaderBoardManager->ShowLeaderBoard(starCount, endCallback); });
}

void LeaderboardAndLeagueManager::ShowStandings() {
    Open(LeaderboardCanvasGroup, [this] { leaderBoardManager->ShowStanding(); });
}

void LeaderboardAndLeagueManager::HideLeaderboard() {
    // Clears the shown mark, so that a league ending later does not refill rows nobody sees.
    leaderBoardManager->Hide();
    Close(LeaderboardCanvasGroup);
}

void LeaderboardAndLeagueManager::HideLeaguePanel() {
    leagueSystem->HideLeague();
    Close(LeaguePanelCanvasGroup);
}

void LeaderboardAndLeagueManager::ShowLeague() {
    Open(LeaguePanelCanvasGroup, [this] { leagueSystem->ShowLeague(); });
}

void LeaderboardAndLeagueManager::ShowProfileMenu() {
    profileManager->ShowMenu();
}

void LeaderboardAndLeagueManager::HideProfileMenu() {
    profileManager->HideMenu();
}

Tween LeaderboardAndLeagueManager::FadePanel(Ref<UiGroup> panel, float to, float duration) {
    // Opening and closing fade the same group, so a fade still running would pull against the new
    // one.
    KillTweens(panel);
    return Tweens().Fade(panel, to, duration).WithEase(Ease::Linear);
}

// It blocks from the first moment, so that a second tap cannot reach the lobby behind it.
void LeaderboardAndLeagueManager::Open(Ref<UiGroup> panel, std::function<void()> fill) {
    panel->SetBlocksTouches(true);
    FadePanel(panel, 1, 0.2f).OnComplete([panel, fill = std::move(fill)] {
        fill();
        panel->SetInteractable(true);
    });
}

void LeaderboardAndLeagueManager::Close(Ref<UiGroup> panel) {
    // Touches pass through again at once, without waiting for the fade.
    panel->SetBlocksTouches(false);
    panel->SetInteractable(false);
    FadePanel(panel, 0, 0.1f);
}

}  // namespace duskline
