#include "core/progression/level_progression_manager.h"
#include "engagement/leaderboard/leader_board_manager.h"
#include "engagement/leaderboard/leaderboard_and_league_manager.h"
#include "engagement/leaderboard/profile.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class LeaderboardPanel : public GameTest {
protected:
    /// The lobby, over a standing of that rank in the lowest league.
    void OpenLobby(int rank) {
        Records::Save("player_profile",
                      leaderboard::PlayerProfile{
                          .profileName = "You", .serial = rank, .currentLeague = LeagueType::BRONZE, .playerLevel = 4});
        Preferences::SetBool("profile_set", true);
        Preferences::SetInt("level_system_IncrementalCurrentLevel", 3);
        Preferences::SetInt("level_system_currentLevel", 3);
        StartGame();
        Game().tutorialManager->CompleteAllTutorial();
        Game().LoadLobby();
        ASSERT_TRUE(RunUntil([] { return UILobbyManager::Instance && !Game().levelProgressionManager->IsLoading(); }));
        RunFor(1);
    }

    /// Opens the leaderboard as a player does, from the league panel.
    void OpenLeaderboard() {
        Tap("LeagueButton");
        RunFor(1);
        Tap("RanksButton");
        RunFor(1);
    }

    template <class T>
    static Ref<T> Find() {
        return Scenes::FindObject("Lobby")->GetInChildren<T>(Search::IncludeInactive);
    }

    void Tap(const std::string& path) {
        InputFeed::Press(Use<UiSystem>().VisibleCentre(Scenes::FindObject(path)->Get<UiRect>()).value());
        Frames();
        InputFeed::Release();
        Frames();
    }

    /// The ranks of the rows that show, and of those that the list's edges cut.
    static std::pair<std::vector<int>, std::vector<int>> Rows() {
        const Rect view = Scenes::FindObject("Leaderboard/Ranks/Viewport")->Get<UiRect>()->ScreenArea();
        std::vector<int> shown;
        std::vector<int> cut;
        for (const Ref<Profile>& row : Scenes::FindObject("Leaderboard/Ranks")->GetAllInChildren<Profile>()) {
            const Rect area = row->Get<UiRect>()->ScreenArea();
            if (area.Max().y <= view.min.y + 0.5f || area.min.y >= view.Max().y - 0.5f) continue;
            const bool whole = area.min.y >= view.min.y - 0.5f && area.Max().y <= view.Max().y + 0.5f;
            (whole ? shown : cut).push_back(row->SerialNumber);
        }
        return {shown, cut};
    }
};

class EveryRank : public LeaderboardPanel, public testing::WithParamInterface<int> {};

// Whether the list is at its top, its bottom or in between, the view begins and ends between rows.
TEST_P(EveryRank, ShowsOnlyWholeRowsWithThePlayersAmongThem) {
    OpenLobby(GetParam());
    OpenLeaderboard();
    const auto [shown, cut] = Rows();
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_THAT(shown, testing::Contains(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, EveryRank, testing::Values(1600, 600, 2));

// The list after a level stands on a screen of any height.
TEST_F(LeaderboardPanel, ABoardOfAnyHeightShowsOnlyWholeRows) {
    for (const int height : {640, 800, 1111}) {
        const auto board = Spawn<LeaderBoardManager>(
            Format("{{from: ui/canvas, children: [{{from: leaderboard/board, with: {{size: [880, {}]}}}}]}}", height));
        board->ShowStanding();
        Frames();
        const auto [shown, cut] = Rows();
        EXPECT_THAT(cut, testing::IsEmpty()) << height;
        EXPECT_THAT(shown, testing::Contains(board->MyProfile().serial)) << height;
        board->GetObject()->GetTransform()->Parent()->GetObject()->DestroyObject();
        Frames();
    }
}

// Its countdown ends the period too, and the rows give way to the new rank there and then.
TEST_F(LeaderboardPanel, LeftOpenThroughTheEndOfALeagueShowsTheNewRank) {
    Preferences::SetString("league_end_time", FormatDateTime(now + std::chrono::seconds(20)));
    OpenLobby(600);
    OpenLeaderboard();
    ASSERT_THAT(Rows().first, testing::Contains(600));
    const auto texts = [] {
        std::vector<std::string> shown;
        for (const auto& text : Use<UiSystem>().VisibleTexts()) shown.push_back(text.text);
        return shown;
    };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(texts(), "LEAGUE ENDED"); }, 25));
    RunFor(5);
    const int rank = Find<LeaderBoardManager>()->MyProfile().serial;
    EXPECT_THAT(Rows().first, testing::AllOf(testing::Contains(rank), testing::Not(testing::Contains(600))));
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("23H 59M")));
}

}  // namespace
}  // namespace duskline
