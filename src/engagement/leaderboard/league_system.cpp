/*
 * Runs the league period and applies its result. Either of two countdowns, the period's own or the
 * panel's, leads to OnTimeFinished, which stops both, moves the player between leagues by rank,
 * draws a fresh rank and, after a short pause, starts the next period and refreshes whatever is on
 * screen. ShowLeague fills the panel from the standing that the leaderboard manager holds, so
 * every change to it goes through that manager.
 */
#include "engagement/leaderboard/league_system.h"

#include "engagement/leaderboard/leader_board_manager.h"
#include "engagement/leaderboard/league.h"
#include "engine/ui/ui.h"
#include "toolkit/time/system_timer.h"

namespace duskline {
namespace {

const std::string pendingGiftRecord = "pendingGifts";
const std::string leaguePercentKey = "leaguePercent";

/// How long "LEAGUE ENDED" stands before the next period starts.
constexpr float endShownSeconds = 3;

/// A new period starts at a rank in this range, the upper end excluded.
constexpr std::pair freshRanks(1400, leaderboard::startSerial);

/// Both ends included.
std::pair<int, int> TopPercentRange(LeagueType league) {
    switch (league) {
        case LeagueType::BRONZE: return {87, 96};
        case LeagueType::SILVER: return {74, 84};
        case LeagueType::GOLD: return {50, 69};
        case LeagueType::EMERALD: return {30, 49};
        case LeagueType::RUBY: return {20, 29};
        case LeagueType::DIAMOND: return {7, 18};
        default: return {0, 0};
    }
}

}  // namespace

REGISTER_COMPONENT(LeagueSystem);

void LeagueSystem::Describe(Fields& fields) {
    fields.Required("rules", rules);
    fields.Required("leaderBoardManager", leaderBoardManager);
    fields.Required("timer", timer);
    // A scene without the league panel ends here, which leaves panelTimer empty and leagues
    // without entries.
    if (!fields.Has("leagues")) return;
    fields.Required("leagues", leagues);
    fields.Required("panelTimer", panelTimer);
    fields.Required("trophyIcon", trophyIcon);
    fields.Required("leagueText", leagueText);
    fields.Required("leagueTopPercentText", leagueTopPercentText);
}

void LeagueSystem::OnCreate() {
    for (const Ref<SystemTimer>& countdown : {timer, panelTimer}) {
        if (countdown) countdown->OnTimeFinished.Subscribe(this, &LeagueSystem::OnTimeFinished);
    }
}

void LeagueSystem::StartTimer() {
    timer->StartTimer();
}

void LeagueSystem::OnTimeFinished() {
    // Stopping both keeps the other countdown from ending the same period again.
    for (const Ref<SystemTimer>& countdown : {timer, panelTimer}) {
        if (!countdown) continue;
        countdown->ForceCancelTimer();
        countdown->SetTimerText("LEAGUE ENDED");
    }
    // League and rank change inside one call, so they are stored together.
    leaderBoardManager->ChangeStanding([this](leaderboard::PlayerProfile& mine) {
        // Low numbers are good ranks. With limits of 100 and 500, rank 100 moves up, 101 to 500
        // stays, and 501 moves down.
        if (mine.serial <= rules->minimumUpStay) {
            mine.currentLeague = rules->GetNextLeague(mine.currentLeague, true);
            Records::Save(pendingGiftRecord, mine.currentLeague);
        } else if (mine.serial > rules->minimumCurrentStay) {
            mine.currentLeague = rules->GetNextLeague(mine.currentLeague, false);
        }
        // The exchange keeps the final rank of the ended period while the new one takes its place.
        mine.previousLeaugeSerial = std::exchange(mine.serial, Random::Int(freshRanks.first, freshRanks.second));
    });
    // Zero lies outside the range GetTopParcent accepts, so the next look at the panel draws a new
    // figure.
    Preferences::SetInt(leaguePercentKey, 0);
    // The end shows for a moment; then the next period runs, and an open panel shows where it left the player.
    AfterRealTime(endShownSeconds, [this] {
        timer->StartTimer();
        // ShowLeague also starts the panel's countdown again, which was cancelled above.
        if (isPanelShown) ShowLeague();
        leaderBoardManager->RefreshShown();
    });
}

void LeagueSystem::ShowLeague() {
    isPanelShown = true;
    panelTimer->StartTimer();
    const leaderboard::PlayerProfile& mine = leaderBoardManager->MyProfile();
    const Ref<League> current = GetCurrentLeague(mine.currentLeague);
    if (!current) return;
    const int place = GetCurrentLeagueIndex(mine.currentLeague);
    // With the highest league first, smaller places are still ahead. At place 2, rungs 0 and 1 are
    // locked and the rest count as left behind, the current one included, so SetCurrentLeague has
    // to follow the loop.
    for (int i = 0; i < std::ssize(leagues); ++i) i < place ? leagues[i]->SetLeague() : leagues[i]->SetPreviousLeague();
    current->SetCurrentLeague(leaderBoardManager->FlagOf(mine), mine.playerLevel);
    ShowCurrentLeague(*current);
    leagueTopPercentText->SetText(Format("Top {}% Players", GetTopParcent(mine.currentLeague)));
}

LeagueType LeagueSystem::PendingGift() {
    return Records::Load<LeagueType>(pendingGiftRecord).value_or(LeagueType::NONE);
}

int LeagueSystem::GetCurrentLeagueIndex(LeagueType leagueType) const {
    const auto entry =
        std::ranges::find(leagues, leagueType, [](const Ref<League>& league) { return league->leagueType; });
    return entry == leagues.end() ? -1 : static_cast<int>(entry - leagues.begin());
}

Ref<League> LeagueSystem::GetCurrentLeague(LeagueType leagueType) const {
    const int place = GetCurrentLeagueIndex(leagueType);
    return place < 0 ? nullptr : leagues[place];
}

void LeagueSystem::ShowCurrentLeague(const League& league) {
    trophyIcon->SetSprite(league.trophySprite);
    leagueText->SetText(std::string(EnumName(league.leagueType)));
    leagueText->SetColor(league.textColor);
}

int LeagueSystem::GetTopParcent(LeagueType leagueType) {
    int figure = Preferences::GetInt(leaguePercentKey);
    if (figure <= 0 || figure > 100) {
        const auto [lowest, highest] = TopPercentRange(leagueType);
        // Random::Int leaves out its upper end; adding 1 lets the highest figure come up, such as
        // 96 for BRONZE.
        figure = Random::Int(lowest, highest + 1);
        Preferences::SetInt(leaguePercentKey, figure);
    }
    // The wobble is not stored, so repeated looks stay around the same figure: 90 gives 88 to 91.
    return Random::Int(figure - 2, figure + 2);
}

}  // namespace duskline
