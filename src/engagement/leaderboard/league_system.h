#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class LeaderBoardManager;
class League;
class SystemTimer;
class UiImage;
class UiText;

/// Ends each league period by the player's rank, and fills the league panel where there is one.
class LeagueSystem final : public Component {
public:
    /// Resumes the period's countdown, or starts the next period.
    void StartTimer();
    void ShowLeague();
    /// The league panel has closed.
    void HideLeague() { isPanelShown = false; }
    /// Wobbles about a figure that is drawn once a period.
    static int GetTopParcent(LeagueType leagueType);
    /// The league that the last promotion reached; NONE before the first.
    static LeagueType PendingGift();
    /// The panel's entry for a league; empty when it has none.
    Ref<League> GetCurrentLeague(LeagueType leagueType) const;
    /// That entry's place, or -1.
    int GetCurrentLeagueIndex(LeagueType leagueType) const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTimeFinished();
    void ShowCurrentLeague(const League& league);

    Asset<leaderboard::LeagueRules> rules;
    Ref<LeaderBoardManager> leaderBoardManager;
    Ref<SystemTimer> timer;

    // The panel.
    Ref<SystemTimer> panelTimer;
    /// Highest first.
    std::vector<Ref<League>> leagues;
    Ref<UiImage> trophyIcon;
    Ref<UiText> leagueText;
    Ref<UiText> leagueTopPercentText;
    bool isPanelShown = false;
};

}  // namespace duskline
