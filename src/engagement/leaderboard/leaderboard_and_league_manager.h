#pragma once

#include "engine/engine.h"

namespace duskline {

class LeaderBoardManager;
class LeagueSystem;
class ProfileManager;
class UiGroup;

/// Opens and closes the lobby's leaderboard, league and profile panels.
class LeaderboardAndLeagueManager final : public Component {
public:
    static inline Ref<LeaderboardAndLeagueManager> Instance;

    void ShowLeaderboard(int starCount, Callback<> endCallback);
    void ShowLeague();
    void ShowProfileMenu();
    void HideLeaderboard();
    void HideLeaguePanel();
    void HideProfileMenu();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Instance = this; }
    /// Looking at one's rank moves nothing: only a finished level does.
    void ShowStandings();
    Tween FadePanel(Ref<UiGroup> panel, float to, float duration);
    void Open(Ref<UiGroup> panel, std::function<void()> fill);
    void Close(Ref<UiGroup> panel);

    Ref<LeaderBoardManager> leaderBoardManager;
    Ref<LeagueSystem> leagueSystem;
    Ref<ProfileManager> profileManager;
    Ref<UiGroup> LeaderboardCanvasGroup;
    Ref<UiGroup> LeaguePanelCanvasGroup;
};

}  // namespace duskline
