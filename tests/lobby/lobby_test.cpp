/*
 * Plays the lobby as a player would: it starts the game from stored progress, opens the lobby,
 * taps objects by path and checks what is on the screen, in the managers and in storage. OpenLobby
 * comes first in each test, except that stored standings, league end times and changed templates
 * must be in place before it. Time moves only through Frames, RunFor and RunUntil, so each wait
 * gives panels, countdowns and tutorials the time they need before the next tap.
 */
#include "core/map/map_progression_ui.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engagement/leaderboard/leader_board_manager.h"
#include "engagement/leaderboard/leaderboard_and_league_manager.h"
#include "engagement/tutorials/tutorial_gun_upgrade.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engagement/tutorials/tutorial_wayfaror_upgrade.h"
#include "engine/content/content_files.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "support/game_test.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

class LobbyTest : public GameTest {
protected:
    // Progress is stored before the game starts, and the tutorials are completed before the lobby
    // loads so that none takes the taps. A failed assertion here ends this method, not the test
    // that called it.
    void OpenLobby(int levelsWon, int levelIndex) {
        Preferences::SetInt("level_system_IncrementalCurrentLevel", levelsWon);
        Preferences::SetInt("level_system_currentLevel", levelIndex);
        StartGame();
        Game().tutorialManager->CompleteAllTutorial();
        Game().LoadLobby();
        ASSERT_TRUE(RunUntil([] { return UILobbyManager::Instance && !Game().levelProgressionManager->IsLoading(); }));
    }

    template <class T>
    static Ref<T> Find() {
        // Panels that are closed are found too, so a test can reach a component before its panel
        // has ever been opened.
        return Scenes::FindObject("Lobby")->GetInChildren<T>(Search::IncludeInactive);
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& shown : Use<UiSystem>().VisibleTexts()) texts.push_back(shown.text);
        return texts;
    }

    void Tap(const std::string& path) {
        // The touch goes to the visible part of the target, through the same input as a finger's.
        // Asking for the value insists that there is such a part; a hidden target does not pass as
        // a tap without effect.
        InputFeed::Press(Use<UiSystem>().VisibleCentre(Scenes::FindObject(path)->Get<UiRect>()).value());
        Frames();
        InputFeed::Release();
        Frames();
    }
};

TEST_F(LobbyTest, AQuestionTakesOnlyItsFirstAnswer) {
    OpenLobby(3, 3);
    std::string answers;
    const Ref<UiLobbyCommonCanvas> dialogs = UILobbyManager::Instance->uiLobbyCommonCanvas;
    dialogs->Show("CONFIRM", {dialogs, [&] { answers += "yes"; }}, {dialogs, [&] { answers += "no"; }});
    RunFor(1);
    // The taps follow each other without a wait, so the second and third meet the question while
    // it is still on the screen.
    for (const char* button : {"YesButton", "YesButton", "NoButton"}) Tap(std::string("Question/") + button);
    RunFor(1);
    EXPECT_EQ(answers, "yes");
}

TEST_F(LobbyTest, TheMapStillMarksItsBossAfterTheCampaignWraps) {
    // After 41 wins the current level is the 42nd, while its index has wrapped to 5. The current
    // level is the second node, so the fourth is two levels on and must read 044, a number that
    // the index could not give.
    OpenLobby(41, 5);
    const std::vector<Ref<ProgressionItem>> nodes = Find<MapProgressionUI>()->items;
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_TRUE(nodes[1]->IsSelected);
    std::vector<std::string> texts;
    for (const auto& text : nodes[3]->GetAllInChildren<UiText>()) texts.push_back(text->Text());
    EXPECT_THAT(texts, testing::IsSupersetOf({"044", "BOSS"}));
}

TEST_F(LobbyTest, ALeaguePeriodEndsOnceWithBothCountdownsRunning) {
    Preferences::SetString("league_end_time", FormatDateTime(now + std::chrono::seconds(20)));
    OpenLobby(3, 3);
    const Ref<LeaderBoardManager> board = Find<LeaderBoardManager>();
    board->ChangeStanding([](leaderboard::PlayerProfile& mine) { mine.serial = 10; });
    // Both screens count down to the same end, 20 seconds after the start.
    LeaderboardAndLeagueManager::Instance->ShowLeague();
    LeaderboardAndLeagueManager::Instance->ShowLeaderboard(0, {});
    RunFor(5);
    // The rank is read shortly before the end instead of being taken as 10. If the period ended a
    // second time, the rank kept as the previous one would be that of the new period.
    const int finalRank = board->MyProfile().serial;

    RunFor(20);
    EXPECT_EQ(board->MyProfile().currentLeague, LeagueType::SILVER);
    EXPECT_EQ(board->MyProfile().previousLeaugeSerial, finalRank);
}

/// A standing stored before the lobby opens, in the lowest league.
void StoreStanding(int rank) {
    Records::Save("player_profile",
                  leaderboard::PlayerProfile{
                      .profileName = "You", .serial = rank, .currentLeague = LeagueType::BRONZE, .playerLevel = 4});
    Preferences::SetBool("profile_set", true);
}

TEST_F(LobbyTest, LookingAtOnesRankMovesItNot) {
    StoreStanding(600);
    OpenLobby(3, 3);
    // Three rounds, because a rank that moved a little at each look could pass a single one.
    for (int look = 0; look < 3; ++look) {
        LeaderboardAndLeagueManager::Instance->ShowLeague();
        RunFor(1);
        Tap("RanksButton");
        RunFor(1);
        EXPECT_TRUE(std::ranges::count(Texts(), "600")) << look;
        Tap("LeaderboardPanel/CloseButton");
    }
    EXPECT_EQ(Find<LeaderBoardManager>()->MyProfile().serial, 600);
    // The rank is checked both in memory and in storage, as a change to either would show at the
    // next start.
    EXPECT_EQ(Records::Load<leaderboard::PlayerProfile>("player_profile")->serial, 600);
}

TEST_F(LobbyTest, APeriodThatEndsWhileTheLeaguePanelIsOpenGivesWayToTheNextOnIt) {
    StoreStanding(10);
    Preferences::SetString("league_end_time", FormatDateTime(now + std::chrono::seconds(20)));
    OpenLobby(3, 3);
    LeaderboardAndLeagueManager::Instance->ShowLeague();
    // The period ends after 20 seconds, so a limit of 25 leaves room for the notice to appear.
    ASSERT_TRUE(RunUntil([this] { return std::ranges::count(Texts(), "LEAGUE ENDED"); }, 25));
    RunFor(5);
    // Rank 10 in bronze climbs to silver. The next period lasts a day, and as some seconds of it
    // are gone, its countdown already starts with 23 hours and 59 minutes.
    EXPECT_THAT(Texts(), testing::AllOf(testing::Contains("SILVER"), testing::Not(testing::Contains("LEAGUE ENDED")),
                                        testing::Contains(testing::StartsWith("23H 59M"))));
    EXPECT_TRUE(Preferences::Has("league_end_time"));
}

TEST_F(LobbyTest, TheClimbsScrollEndsWithTheScreenThatPlaysIt) {
    OpenLobby(3, 3);
    LeaderboardAndLeagueManager::Instance->ShowLeaderboard(3, {});
    // The lobby must go while the sound is playing, or the check at the end would prove nothing.
    // The audio manager outlives the lobby, so the sound does not end merely because its screen is
    // destroyed.
    ASSERT_TRUE(RunUntil([] { return AudioManager::Instance->IsPlaying(AudioID::Scroll); }, 10));
    Scenes::FindObject("Lobby")->DestroyObject();
    Frames(2);
    EXPECT_FALSE(AudioManager::Instance->IsPlaying(AudioID::Scroll));
}

// The game places neither step, so no journey meets them.
TEST_F(LobbyTest, TheSpareUpgradeStepsLeadToAnUpgradeAndGiveTheLobbyBack) {
    std::string steps = Use<ContentFiles>().Read("templates/lobby/tutorials.yaml").value();
    steps +=
        "TutorialGunUpgrade: {TutorialType: UpgradeGun, weaponTabButtonRect: InventoryTab, weaponUpgradeButton: "
        "GunActions/Pay}\n"
        "TutorialWayfarorUpgrade: {TutorialType: UpgradeWayfarer, prompt: Grow, wayfarerTabButtonRect: WayfarerTab, "
        "upgradeButtonRect: "
        "QuickUpgrade/Pay}\n";
    // The steps are appended to the real template and stored under its own path, before the lobby
    // is spawned from it, so that Find can later meet them like any other step.
    AddFile("templates/lobby/tutorials.yaml", steps);
    OpenLobby(13, 13);
    // Enough of each resource that neither upgrade fails for want of means.
    for (const auto type : {ResourceType::Money, ResourceType::GunUpgradeShard, ResourceType::FighterBadge})
        Game().resourceManager->AddResource(type, 500);
    // Starts one step and taps its targets in order. Before each target it tries the home tab,
    // which must not lead away while the step holds the lobby; if it did, the next target would
    // not be there to tap.
    const auto follow = [this](Ref<TutorialActionBase> step, const std::vector<std::string>& taps) {
        RunFor(2);
        step->StartTutorial();
        for (const std::string& path : taps) {
            RunFor(2);
            Tap("HomeTab");  // Not lit, so it does nothing.
            Tap(path);
        }
    };

    follow(Find<TutorialGunUpgrade>(), {"InventoryTab", "GunActions/Pay"});
    EXPECT_TRUE(TutorialGunUpgrade::IsAlreadyUpgraded());
    follow(Find<TutorialWayfarorUpgrade>(), {"WayfarerTab", "QuickUpgrade/Pay"});
    EXPECT_TRUE(TutorialWayfarorUpgrade::IsAlreadyUpgraded());

    // The same tap that did nothing during the steps must now bring the home page back, which
    // shows that the last step has released the lobby.
    RunFor(2);
    Tap("HomeTab");
    RunFor(2);
    EXPECT_TRUE(Use<UiSystem>().VisibleCentre(Scenes::FindObject("HomePage/PlayButton")->Get<UiRect>()));
}

// A scroll's edge may cut a card, but a heading cut in half reads as a fault of the page.
TEST_F(LobbyTest, TheWayfarerPageOpensWithNoTextCutByItsEdges) {
    OpenLobby(14, 14);
    Tap("WayfarerTab");
    RunFor(1.5f);
    const Rect viewport = Scenes::FindObject("LoadoutScroll/Viewport")->Get<UiRect>()->ScreenArea();
    const Ref<SceneObject> content = Scenes::FindObject("LoadoutScroll/Viewport/Content");
    int shown = 0;
    for (const Ref<UiText>& text : content->GetAllInChildren<UiText>()) {
        if (text->Text().empty()) continue;
        const Rect area = text->Get<UiRect>()->ScreenArea();
        // Texts wholly outside the viewport are scrolled away, not cut, so only those that overlap
        // it are measured.
        if (!area.Overlaps(viewport)) continue;
        ++shown;
        // Half a pixel is allowed for rounding at either edge.
        EXPECT_GE(area.min.y, viewport.min.y - 0.5f) << text->Text() << " runs under the bottom bar";
        EXPECT_LE(area.Max().y, viewport.Max().y + 0.5f) << text->Text() << " runs under the header";
    }
    // Without this the test would also pass on a page that shows no text at all.
    EXPECT_GT(shown, 5);
}

// The merge screen lists no item at its model's last tier, so three of them have nothing to offer.
TEST_F(LobbyTest, OnlyGearThatCanStillMergeRaisesTheMergeBadge) {
    OpenLobby(18, 18);
    ResourceManager& store = *Game().resourceManager;
    const int lastTier = store.GetResourceVariant(ResourceType::GearHelmet, 0).MaxTier;
    const Ref<AlertTracker> badge = Scenes::FindObject("WayfarerTab/Alert")->Get<AlertTracker>();
    // Adds three helmets of one model and tier, tells the gear page about them as the game would,
    // and returns whether the badge then announces a merge.
    const auto gain = [&](int tier) {
        ResourceList helmets;
        for (int i = 0; i < 3; ++i) helmets.push_back(store.NewRecord(ResourceType::GearHelmet, 1, 0, tier, 1));
        for (const ResourceInfoPtr& helmet : helmets) store.AddResource(helmet);
        UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded(helmets);
        RunFor(1);
        return badge->HasPendingAlertOfType(AlertType::GEAR_MERGE_AVAILABLE);
    };
    // The last tier goes first: the helmets stay in the store, so three that can merge would keep
    // the badge lit for the other check.
    EXPECT_FALSE(gain(lastTier));
    EXPECT_TRUE(gain(lastTier - 1));
}

// The gear panel hides the header's plus buttons; a question asked over it, and declined, leaves them hidden.
TEST_F(LobbyTest, ADeclinedQuestionOverTheGearPanelKeepsThePlusButtonsHidden) {
    OpenLobby(18, 18);
    const ResourceInfoPtr boots = Game().resourceManager->NewRecord(ResourceType::GearBoots, 1);
    Game().resourceManager->AddResource(boots);
    UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded({boots});
    RunFor(1);
    Tap("WayfarerTab");
    RunFor(1);
    Tap("BootsSlot");
    RunFor(1.5f);
    // The card is looked up by its record and pressed through its own button, as Tap takes a path.
    const Ref<UiGearHolder> card =
        UILobbyManager::Instance->uiInventoryGearManager->GetUiGearHolderByResourceInfo(boots);
    ASSERT_TRUE(card);
    InputFeed::Press(Use<UiSystem>().VisibleCentre(card->button->Get<UiRect>()).value());
    Frames();
    InputFeed::Release();
    RunFor(1);
    const Ref<SceneObject> plus = Scenes::FindObject("Money/Plus");
    // The panel must have hidden the button by now, or finding it hidden at the end would say
    // nothing about the question.
    ASSERT_FALSE(plus->IsActive());

    Tap("RecycleGear");
    RunFor(1);
    Tap("Question/NoButton");
    RunFor(1);
    // Declining closes the question alone; the gear panel beneath it stays open, and with it the
    // reason to hide the button.
    EXPECT_TRUE(Scenes::FindObject("GearInfo/GearPopup")->IsActive());
    EXPECT_FALSE(plus->IsActive());
}

}  // namespace
}  // namespace duskline
