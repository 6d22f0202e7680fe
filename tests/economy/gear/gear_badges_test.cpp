/*
 * Drives the lobby's gear screens with simulated presses and checks which marks light up for
 * unworn gear, upgrades, merges and a roulette win. SetUp fixes the progress and starts the game;
 * the tests then grant gear, open the lobby and tap objects by path. The helpers read the
 * AlertTracker of a tab, slot, button or card. The waits between steps give panels and marks time
 * to settle before the next press or check.
 */
#include "core/progression/level_progression_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using enum ResourceType;

/// The lobby after 18 wins, when every kind of gear is open, over gear granted beforehand.
class GearBadgesTest : public GameTest {
protected:
    void SetUp() override {
        // Written before StartGame, so that the game comes up with this progress already in place.
        Preferences::SetInt("level_system_IncrementalCurrentLevel", 18);
        Preferences::SetInt("level_system_currentLevel", 18);
        StartGame();
        Game().tutorialManager->CompleteAllTutorial();
    }

    // The pointer returned is the stored record itself, so an upgrade made in the lobby shows in
    // its Level.
    static ResourceInfoPtr Own(ResourceType type, int tier = 1, int level = 1) {
        const ResourceInfoPtr item = Store().NewRecord(type, 1, 0, tier, level);
        Store().AddResource(item);
        return item;
    }
    static ResourceManager& Store() { return *Game().resourceManager; }
    static GearsManager& Gear() { return *Game().gearsManager; }

    void OpenLobby() {
        Game().LoadLobby();
        // The lobby counts as open once its manager exists and loading has ended. A failed
        // assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return UILobbyManager::Instance && !Game().levelProgressionManager->IsLoading(); }));
        RunFor(1);
    }
    void OpenGearPage() {
        OpenLobby();
        Tap("WayfarerTab");
        RunFor(1);
    }

    /// As a player would: once the button has shown.
    void Tap(const std::string& path) {
        const Ref<UiRect> target = Scenes::FindObject(path)->Get<UiRect>();
        // The result is optional and value() throws when it is empty, so the target has to be
        // visible by now.
        const Vec2 centre = Use<UiSystem>().VisibleCentre(target).value();
        // Waits until a press at this point would land on the target and not on something else.
        ASSERT_TRUE(RunUntil([&] { return Use<UiSystem>().WouldReach(centre, target); }));
        InputFeed::Press(centre);
        // Frames must run between press and release, or the UI would have no chance to see the
        // button held down.
        Frames();
        InputFeed::Release();
        Frames();
    }
    /// Opens the card of that item, and waits for its panel. An empty slot scrolls down to the cards first.
    void TapCardOf(const ResourceInfoPtr& item, const std::string& emptySlot) {
        Tap(emptySlot);
        RunFor(1.5f);
        // Looked up by item and not by path, since several cards can show the same kind of gear.
        const Ref<UiGearHolder> card = Grid().GetUiGearHolderByResourceInfo(item);
        ASSERT_TRUE(card);
        InputFeed::Press(Use<UiSystem>().VisibleCentre(card->button->Get<UiRect>()).value());
        Frames();
        InputFeed::Release();
        RunFor(1);
    }

    static UiInventoryGearManager& Grid() { return *UILobbyManager::Instance->uiInventoryGearManager; }
    static bool IsLit(const std::string& path) {
        return Scenes::FindObject(path)->Get<AlertTracker>()->IsAlertActive();
    }
    /// The tab also answers to the characters and supplies, so only its gear reasons are looked at.
    static bool IsTabLit(const std::vector<AlertType>& reasons = {AlertType::GEAR_AVAILABLE, AlertType::GEAR_UPGRADE,
                                                                  AlertType::GEAR_MERGE_AVAILABLE}) {
        const Ref<AlertTracker> tab = Scenes::FindObject("WayfarerTab/Alert")->Get<AlertTracker>();
        // Being lit is not enough: one of the given reasons must be pending too. The roulette test
        // narrows them to GEAR_AVAILABLE.
        return tab->IsAlertActive() &&
               std::ranges::any_of(reasons, [&](AlertType reason) { return tab->HasPendingAlertOfType(reason); });
    }
    static bool IsCardLit(const ResourceInfoPtr& item, std::string_view badge) {
        return Grid()
            .GetUiGearHolderByResourceInfo(item)
            ->GetTransform()
            ->Find(badge)
            ->Get<AlertTracker>()
            ->IsAlertActive();
    }
};

TEST_F(GearBadgesTest, AnUnwornKindBadgesTheTabAndItsBestCardUntilOneIsWorn) {
    const ResourceInfoPtr plain = Own(GearVest, 1);
    const ResourceInfoPtr better = Own(GearVest, 2);
    OpenGearPage();
    EXPECT_TRUE(IsTabLit());
    EXPECT_TRUE(IsCardLit(better, "Alert"));
    EXPECT_FALSE(IsCardLit(plain, "Alert"));

    // The weaker vest is worn on purpose: wearing any vest clears the marks, even while a better
    // one lies unworn.
    TapCardOf(plain, "VestSlot");
    Tap("EquipGear");
    RunFor(1);
    Tap("CloseGear");
    RunFor(1);
    EXPECT_FALSE(IsTabLit());
    EXPECT_FALSE(IsCardLit(better, "Alert"));
    EXPECT_FALSE(IsCardLit(plain, "Alert"));
}

TEST_F(GearBadgesTest, GearOfAKindStillLockedBadgesNothing) {
    // Replaces the level from SetUp with one at which helmets are still locked, before the lobby
    // is opened.
    Game().levelProgressionManager->SetLevel(15);
    const ResourceInfoPtr helmet = Own(GearHelmet);
    OpenGearPage();
    EXPECT_FALSE(IsTabLit());
    EXPECT_FALSE(IsCardLit(helmet, "Alert"));
}

TEST_F(GearBadgesTest, AnAffordableUpgradeMarksTheWornItemAndTheTabUntilItIsSpent) {
    const ResourceInfoPtr boots = Own(GearBoots);
    // The boots were added after the game had started, so InIt runs again before they are
    // equipped.
    Gear().InIt();
    Gear().OnEquip(boots);
    const Cost price = boots->UpgradeCost();
    ASSERT_FALSE(price.empty());
    // Grants just the price of one upgrade, so that spending it puts the marks out again. The
    // assertion above keeps an empty price from making this a test of nothing.
    for (const auto& line : price) Store().AddResource(line.resourceType, line.RequiredAmount);
    OpenGearPage();
    EXPECT_TRUE(IsLit("BootsSlot/UpgradeMark"));
    EXPECT_TRUE(IsCardLit(boots, "UpgradeMark"));
    EXPECT_TRUE(IsTabLit());

    Tap("BootsSlot");
    RunFor(1);
    Tap("UpgradeGear");
    RunFor(1);
    Tap("CloseGear");
    RunFor(1);
    EXPECT_EQ(boots->Level, 2);
    EXPECT_FALSE(IsLit("BootsSlot/UpgradeMark"));
    EXPECT_FALSE(IsCardLit(boots, "UpgradeMark"));
    EXPECT_FALSE(IsTabLit());
}

TEST_F(GearBadgesTest, ThreeAlikeBadgeTheMergeButtonUntilMerged) {
    const ResourceList boots{Own(GearBoots), Own(GearBoots), Own(GearBoots)};
    Gear().InIt();
    // With one pair worn, the boots are no longer an unworn kind, which leaves the merge as the
    // reason for the lit tab.
    Gear().OnEquip(boots[0]);
    OpenGearPage();
    EXPECT_TRUE(IsLit("OpenMerge/Alert"));
    EXPECT_TRUE(IsTabLit());

    Gear().OnMergeResource(boots);
    // The merge went straight to the manager and past the lobby's buttons, so the grid is told to
    // check its marks again.
    Grid().CheckForAllAlert();
    EXPECT_FALSE(IsLit("OpenMerge/Alert"));
    EXPECT_FALSE(IsTabLit());
}

TEST_F(GearBadgesTest, GearWonOnTheRouletteBadgesTheTabAtOnce) {
    Preferences::SetInt("level_system_IncrementalCurrentLevel", 23);
    Preferences::SetInt("level_system_currentLevel", 23);
    // SetUp has already started a game with 18 wins; the new numbers need a fresh launch to count.
    Relaunch();
    StartGame();
    Game().tutorialManager->CompleteAllTutorial();
    OpenLobby();
    EXPECT_FALSE(IsTabLit());
    // Before this boss the first spin lands on a helmet, and no helmet is worn.
    Tap("SpinButton");
    // Gives the spin time to end. No refresh is asked for here, as the tab has to light up by
    // itself.
    RunFor(6);
    EXPECT_TRUE(IsTabLit({AlertType::GEAR_AVAILABLE}));
}

}  // namespace
}  // namespace duskline
