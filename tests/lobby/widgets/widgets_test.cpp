/*
 * Spawns lobby widgets on a canvas, drives them by clicks, store changes and alerts, and reads
 * back the texts and active state of their children. Ad requests end up as callbacks in `ads`, and
 * a test answers them with true or false when it chooses, even twice. Time moves only when a test
 * steps frames, so a check right after a call sees the immediate effect and one after RunFor the
 * settled one.
 */
#include "economy/economy_test.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_lock.h"
#include "lobby/widgets/ui_requirement_system.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

class WidgetTest : public EconomyTest, public Owner {
protected:
    /// Takes the publisher's place, so that a test ends each ad when and how it likes.
    WidgetTest() {
        // Handlers subscribed earlier are dropped, so that a request reaches this one alone and
        // waits for the test's answer.
        StudioHelper::OnRequestAd.Clear();
        StudioHelper::OnRequestAd.Subscribe(this,
                                            [this](AdType, std::string, Callback<bool> done) { ads.push_back(done); });
    }

    template <class T>
    static Ref<T> Widget(const std::string& object) {
        // The search starts at the canvas and includes inactive objects, so the widget may be
        // nested or hidden.
        return Spawn<T>("{from: ui/canvas, children: [" + object + "]}");
    }
    static Ref<Transform> Child(Ref<Component> widget, std::string_view path) {
        return widget->GetTransform()->Find(path);
    }
    static std::string TextOf(Ref<Component> widget, std::string_view path) {
        return Child(widget, path)->Get<UiText>()->Text();
    }

    std::vector<Callback<bool>> ads;
};

TEST_F(WidgetTest, ARewardedButtonPaysOncePerTicketOrWatchedAd) {
    const auto button = Widget<RV_Button>("{from: widgets/rv_button}");
    int rewards = 0;
    button->Init({this, [] { FAIL() << "an earlier reward was paid"; }}, RewardAdType::DailyDeal);
    // The second Init must replace the first callback; if both were kept, the first click would
    // run into FAIL.
    button->Init({this, [&] { ++rewards; }}, RewardAdType::ChestOpen);
    Store().AddResource(Skipit, 1);
    EXPECT_TRUE(Child(button, "Ticket")->IsActive());

    // The single ticket pays at once: one reward, no tickets left and no ad requested.
    button->Button->Click();
    EXPECT_EQ(std::tuple(rewards, Store().AmountOf(Skipit), ads.size()), std::tuple(1, 0, 0u));
    // Without a ticket the first of these clicks requests an ad, and the second does nothing while
    // that ad is unanswered.
    button->Button->Click();
    button->Button->Click();
    ASSERT_EQ(ads.size(), 1u);
    ads[0](false);
    // The failed ad has freed the button, so this click makes the second request. Its answer comes
    // twice but pays once, which takes the rewards from 1 to 2.
    button->Button->Click();
    ads.at(1)(true);
    ads.at(1)(true);
    EXPECT_EQ(rewards, 2);
}

TEST_F(WidgetTest, AGunIsUpgradedForItsPriceAndOnceARunForAnAd) {
    const auto area = Widget<UIRequirementSystem>("{from: widgets/requirement}");
    // The store receives exactly the price of the next upgrade, so a Money amount of 0 afterwards
    // shows that the full price was taken.
    const Asset<WeaponData> gun = Guns().GetSelectedWeaponData();
    for (const auto& line : gun->UpgradeRequirementAmountList())
        Store().AddResource(line.resourceType, line.RequiredAmount);
    area->Setup(gun, {});
    Child(area, "Pay")->Get<UiButton>()->Click();
    EXPECT_EQ(Store().AmountOf(Money), 0);

    // Setup is called again after each upgrade to show the new state. Now the second cost is not
    // covered, so the ad button takes the place of Pay.
    area->Setup(gun, {});
    EXPECT_EQ(TextOf(area, "Cost2/Value"), "0/4");
    EXPECT_FALSE(Child(area, "Pay")->IsActive());
    Child(area, "RvButton")->Get<UiButton>()->Click();
    ads.at(0)(true);

    // One paid upgrade and one for an ad take the label from Lv.1 to Lv.3. The ad button is gone,
    // as this run's ad upgrade is spent.
    area->Setup(gun, {});
    EXPECT_EQ(TextOf(area, "Level/Label"), "Lv.3");
    EXPECT_FALSE(Child(area, "RvButton")->IsActive());
}

TEST_F(WidgetTest, APadlockOpensOnItsLevel) {
    // After 6 won levels, a lock for level 8 stays shut, one for 7 opens within the 1.4 seconds,
    // and one for 6 is open from the start.
    for (const auto& [unlockLevel, atOnce, later] :
         {std::tuple(8, false, false), std::tuple(7, false, true), std::tuple(6, true, true)}) {
        SetLevelsWon(6);
        const auto button = Widget<UiButton>("{from: ui/button, children: [{from: widgets/lock}]}");
        button->GetInChildren<UILock>()->ShowForLevel(unlockLevel);
        EXPECT_EQ(button->IsInteractable(), atOnce);
        RunFor(1.4f);
        EXPECT_EQ(button->IsInteractable(), later);
    }
}

TEST_F(WidgetTest, TheHeaderEndsOnTheStoresAmountWhenCountsOverlap) {
    const auto header = Widget<UICommonHeader>("{from: widgets/header}");
    Frames();
    Store().AddResource(Money, 900);
    RunFor(0.1f);
    // This amount arrives 0.1 seconds into the first count, and Show comes on top of both. The
    // label must still end on 900 + 600 = 1500, not on the target of a count that was overtaken.
    Store().AddResource(Money, 600);
    header->Show();
    RunFor(0.5f);
    EXPECT_EQ(TextOf(header, "Money/Value"), "1.50K");
}

TEST_F(WidgetTest, AFlightCompletesOnceAfterEveryIconHasArrived) {
    const auto spawner = Spawn<UIResourceSpawner>("from: widgets/resource_spawner");
    std::string calls;
    const IconFlight flight{.delay = 0.1f,
                            .onComplete = {this, [&] { calls += "done "; }},
                            .onIndividualMoveComplete = {this, [&] { calls += "icon "; }}};
    spawner->SpawnItems(Money, Vec3(100), Vec3(400), 0, flight);
    spawner->SpawnItems(Money, Vec3(100), Vec3(400), 3, flight);
    RunFor(2);
    // The flight without icons adds nothing to the string. When the third icon of the other flight
    // lands, onComplete runs before onIndividualMoveComplete, hence "done" ahead of the last
    // "icon".
    EXPECT_EQ(calls, "icon icon done icon ");
    EXPECT_FALSE(spawner->GetInChildren<UIResourceViewBase>());
}

TEST_F(WidgetTest, ABadgeAnswersToItsTypesOrElseToItsOwnItem) {
    const auto tab = Widget<AlertTracker>("{from: widgets/alert, with: {types: [GEAR_UPGRADE, GEAR_AVAILABLE]}}");
    // With a parent set, the card goes by the parent and not by its types: GEAR_UPGRADE for None
    // leaves it dark although it is listed, and CHARACTER_UPGRADE for Carla lights it.
    const auto card = Widget<AlertTracker>(
        "{from: widgets/alert, with: {types: [GEAR_UPGRADE]}, AlertTracker: {ParentResourceType: Carla}}");
    const auto forced = Widget<AlertTracker>("{from: widgets/alert}");
    forced->ShowAlertForced();
    // The steps build on each other, as an alert stays raised until it is lowered. GEAR_UPGRADE is
    // raised twice and lowered once, and the tab still goes dark, so raises are not counted.
    const struct {
        AlertType type;
        bool raised;
        ResourceType parent;
        bool tabShown, cardShown;
    } steps[] = {{AlertType::GEAR_UPGRADE, true, None, true, false},
                 {AlertType::GEAR_UPGRADE, true, None, true, false},
                 {AlertType::GEAR_AVAILABLE, false, None, true, false},
                 {AlertType::CHARACTER_UPGRADE, true, Carla, true, true},
                 {AlertType::GEAR_UPGRADE, false, None, false, true}};
    for (const auto& step : steps) {
        Game().Alert_Manager->SetAlert(step.type, step.raised, step.parent);
        EXPECT_EQ(Child(tab, "Badge")->IsActive(), step.tabShown);
        EXPECT_EQ(Child(card, "Badge")->IsActive(), step.cardShown);
    }
    // A forced badge has neither types nor a parent here, and the alerts set above must not hide
    // it.
    EXPECT_TRUE(Child(forced, "Badge")->IsActive());
}

}  // namespace
}  // namespace duskline
