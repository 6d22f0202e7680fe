/*
 * Sends ads, analytics and settings through StudioHelper and checks what the handlers from the
 * publisher template make of them. Results come back as lines of the analytics file, ad answers,
 * visible texts and announced records. StartHandlers must run first, as an event logged before it
 * is not recorded and an ad requested before it gets no answer. Remote settings are a file in the
 * data folder, written before a Relaunch.
 */
#include <fstream>

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/publisher/publisher.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"
#include "toolkit/bridge/ads_system.h"
#include "toolkit/bridge/remote_system_manager.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BridgeTest : public EngineTest, public Owner {
protected:
    // `changes` is flow-style YAML placed inside the template's map. When it is empty the map ends
    // on a comma, which YAML allows.
    void StartHandlers(const std::string& changes = "") {
        handlers = Spawn("{from: common/publisher, " + changes + "}");
        Frames();
    }

    // Every answer is added to `results`, so its size also shows how often the requests were
    // answered.
    void RequestRewardedAd() {
        StudioHelper::ShowAds(AdType::REWARDED, {this, [this](bool earned) { results.push_back(earned); }}, "Revive");
    }

    /// The lines of the analytics file.
    std::vector<std::string> Recorded() const {
        std::vector<std::string> lines;
        // Opened anew on each call, so it sees the lines written so far. Without a file the stream
        // fails and the list is empty.
        std::ifstream file(dataFolder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    // No frame passes between press and release, so a test has to step frames before it looks for
    // the effect.
    static void Tap(const std::string& path) {
        InputFeed::Press(Scenes::FindObject(path)->Get<UiRect>()->ScreenArea().Centre());
        InputFeed::Release();
    }

    Ref<SceneObject> handlers;
    std::vector<bool> results;
};

enum class Crate { Small, Large };

// Whether a value goes out as text or as an integer is written at the call, not found by a conversion.
static_assert(std::is_convertible_v<std::string, AnalyticsText> && std::is_convertible_v<const char*, AnalyticsText>);
// A number that is to go out as text must be wrapped at the call: AnalyticsText(4) is written as
// "4" in quotes, while an int passed as AnalyticsNumber is written bare.
static_assert(!std::is_convertible_v<int, AnalyticsText> && std::is_constructible_v<AnalyticsText, int>);
static_assert(!std::is_convertible_v<Crate, AnalyticsText> && std::is_constructible_v<AnalyticsText, Crate>);
// These are refused even when wrapped, so the caller has to decide first how such a value becomes
// an int or a string.
static_assert(!std::is_constructible_v<AnalyticsText, bool> && !std::is_constructible_v<AnalyticsText, float> &&
              !std::is_constructible_v<AnalyticsText, std::size_t>);
// C++ turns a bool or a float into an int without a word, so AnalyticsNumber has to shut them out
// explicitly.
static_assert(std::is_convertible_v<int, AnalyticsNumber> && !std::is_convertible_v<bool, AnalyticsNumber> &&
              !std::is_convertible_v<float, AnalyticsNumber> && !std::is_convertible_v<std::size_t, AnalyticsNumber> &&
              !std::is_convertible_v<std::string, AnalyticsNumber>);

TEST_F(BridgeTest, AnalyticsKeepTheirOrderTypesAndCase) {
    // No handler is listening yet, so this event must be missing from the list below.
    StudioHelper::LogEvent("too_early", "");
    StartHandlers();
    StudioHelper::LogEvent("Mixed", "Say \"Hi\"");
    StudioHelper::AnalyticsLevelStart(12, 0, "MP5", 3);
    StudioHelper::AnalyticsLevelComplete(true, 12, 95, "VeryHard", 3, 7);
    StudioHelper::AnalyticsUpgradeGun("MP5", AnalyticsText(4));
    StudioHelper::AnalyticsMergeGear("Vest", AnalyticsText(2), AnalyticsText(1), AnalyticsText(0), AnalyticsText(9));
    StudioHelper::AnalyticsStorePurchaseFree("Crate", 15, "Normal", 2);
    StudioHelper::AnalyticsTrialAutoComplete("Drone", 1, 20);
    StudioHelper::AnalyticsReviveRV(14);
    StudioHelper::AnalyticsWeaponSkinPurchase(AnalyticsText(Crate::Large), AnalyticsText(2));
    StudioHelper::DayStart(AnalyticsText(3), AnalyticsText(17));
    // ElementsAre demands exactly these ten lines in the order of the calls. Case depends on the
    // event: the custom event and the level events are put in lower case, whereas gun_upgrade
    // keeps "MP5".
    EXPECT_THAT(
        Recorded(),
        ElementsAre(
            R"({"kind": "custom", "name": "mixed", "params": {"data": "say \"hi\""}})",
            HasSubstr(
                R"("level_start", "name": "12", "params": {"level": 12, "day_count": 0, "light_gun": "mp5", "gun_level": 3})"),
            HasSubstr(
                R"({"level": 12, "time": 95, "head_shot": 7, "zone": 3, "difficulty": "veryhard"}, "complete": true, "score": 95})"),
            HasSubstr(R"("gun_upgrade", "params": {"gun_type": "MP5", "upgrade_count": "4"})"),
            HasSubstr(
                R"({"gear_type": "Vest", "gear_tier": "2", "gear_level": "1", "gear_variant": "0", "game_level": "9"})"),
            HasSubstr(
                R"({"product_type": "Crate", "current_level": 15, "current_difficulty": "Normal", "day_count": 2})"),
            HasSubstr(R"({"boss_name": "Drone", "trialIndex": 1, "current_level": 20})"),
            HasSubstr(R"("revive_player_rv", "params": {"current_gun_level": 14})"),
            HasSubstr(R"("gun_skin_purchase", "params": {"gun_type": "Large", "skin_index": "2"})"),
            HasSubstr(R"("day_start", "params": {"day_count": "3", "start_level": "17"})")));
}

TEST_F(BridgeTest, TheAnalyticsFileStaysWithinItsCap) {
    const std::filesystem::path file = dataFolder.Path() / "analytics.jsonl";
    // Fifty reports do not fit into 200 bytes, so old ones must give way while the newest stays
    // last. The check below allows 260, as the file may run a little over the cap.
    for (int i = 0; i < 50; ++i) AppendReport(file, {.name = std::to_string(i)}, 200);
    EXPECT_LT(std::filesystem::file_size(file), 260u);
    EXPECT_THAT(Recorded().back(), HasSubstr("49"));
}

TEST_F(BridgeTest, AWatchedAdSuspendsTheGameThenIsLoggedAndCompletesOnce) {
    StartHandlers();
    bool realTimePassed = false;
    // An unscaled tween ignores the time scale, so it can miss its half second only if the ad has
    // suspended the whole runtime.
    TweenMaker(this).DelayedCall(0.5f, [&] { realTimePassed = true; }).Unscaled();
    RequestRewardedAd();
    RunFor(1.9f);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(realTimePassed);
    // By now the ad is over and the runtime goes on, which lets the tween finish as well.
    RunFor(3);
    EXPECT_TRUE(realTimePassed);
    EXPECT_THAT(results, ElementsAre(true));
    // The first line is also written for an ad that is closed early; the completion and the reward
    // follow only when it was watched.
    EXPECT_THAT(
        Recorded(),
        ElementsAre(HasSubstr(R"("rewarded", "name": "Revive")"),
                    HasSubstr(R"("ad_rv_show_complete", "params": {"placement": "revive", "ad_type": "REWARDED"})"),
                    HasSubstr(R"("reward_received:revive", "params": {"data": ""})")));
}

TEST_F(BridgeTest, AnAdClosedEarlyEarnsNothingAndASecondRequestMeanwhileIsRefused) {
    StartHandlers();
    RequestRewardedAd();
    RunFor(0.5f);
    RequestRewardedAd();
    // This answer belongs to the second request, refused while the first ad is open. The first
    // request gets its own false after the tap on Close.
    EXPECT_THAT(results, ElementsAre(false));
    Tap("AdCard/Close");
    RunFor(3);
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(Recorded(), ElementsAre(HasSubstr("rewarded")));
    EXPECT_FALSE(runtime->IsSuspended());
}

TEST_F(BridgeTest, AnAdThatCannotBeShownIsRefusedAtOnce) {
    RequestRewardedAd();
    // Without a handler the callback is not called at all, not even with false.
    EXPECT_THAT(results, IsEmpty()) << "no handler";

    // With AnalyticsManager disabled the handlers exist but ads are not initialised, so the
    // request is answered with false.
    StartHandlers("AnalyticsManager: {enabled: false}");
    RequestRewardedAd();
    EXPECT_THAT(results, ElementsAre(false)) << "not initialised";

    // Relies on AnalyticsManager being the last component of the object. Once it is enabled, a
    // single frame is enough for a rewarded ad to count as loaded.
    handlers->Components().back()->SetEnabled(true);
    Frames();
    EXPECT_TRUE(handlers->Get<AdsSystem>()->IsRewardLoaded());
    Device::SetReachable(false);
    RequestRewardedAd();
    EXPECT_THAT(results, ElementsAre(false, false)) << "offline";
    EXPECT_FALSE(handlers->Get<AdsSystem>()->IsRewardLoaded());
    EXPECT_THAT(Recorded(), IsEmpty());
}

TEST_F(BridgeTest, AnInterstitialCompletesAtOnceAndTheBannerObeysItsSwitch) {
    StartHandlers("AdsSystem: {isBannerEnable: false}");
    StudioHelper::ShowAds(AdType::INTERSTITIAL, {this, [this](bool shown) { results.push_back(shown); }}, "LevelStart");
    StudioHelper::ControlBanner(true);
    // No frame has passed since the request, so the answer came from within ShowAds. The banner
    // call in between has left no line in the file.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Recorded(), ElementsAre(HasSubstr(R"("interstitial", "name": "LevelStart")")));

    // The switch is consulted at each ControlBanner call, so the change counts from the next one.
    // The banner is then the only visible text.
    handlers->Get<AdsSystem>()->isBannerEnable = true;
    StudioHelper::ControlBanner(true);
    EXPECT_THAT(Use<UiSystem>().VisibleTexts(), testing::SizeIs(1));
    StudioHelper::ControlBanner(false);
    EXPECT_THAT(Use<UiSystem>().VisibleTexts(), IsEmpty());
}

TEST_F(BridgeTest, OnlyAUsableRemoteRecordReplacesTheDesigners) {
    // All three subscribers add to one string, so a case also checks that difficulty, ads and
    // chest time are announced in this order.
    std::string announced;
    StudioHelper::OnDifficultyDataLoad.Subscribe(
        this, [&](Difficulty record) { announced += Format("{} ", record.extraEnemyActiveLevel); });
    StudioHelper::OnAdsDataLoad.Subscribe(this,
                                          [&](AdsCustom record) { announced += Format("{} ", record.showBanner); });
    StudioHelper::OnChestTimeDataLoad.Subscribe(
        this, [&](ChestTime record) { announced += Format("{}", record.largeChestBoxTime); });
    // Each record is accepted or refused on its own; a refused one leaves the designer's 10, false
    // or 99. An empty ChestTime is usable and brings the record's default of 120. In the third
    // case every record has an unusable value or lacks a needed one, in the fourth only "soon"
    // fails as a time, and in the last the unclosed YAML spoils the whole file.
    const std::pair<const char*, const char*> cases[] = {
        {"", "10 false 99"},
        {"{Difficulty: {maxDifficultyValue: 1, extraEnemyActiveLevel: 3}, AdsCustom: {showBanner: true}, ChestTime: "
         "{}}",
         "3 true 120"},
        {"{Difficulty: {extraEnemyActiveLevel: 3}, AdsCustom: {showAdsAfterLevel: 0, showBanner: true}, ChestTime: "
         "{reduceTime: 0}}",
         "10 false 99"},
        {"{AdsCustom: {showBanner: true}, ChestTime: {largeChestBoxTime: soon}}", "10 true 99"},
        {"{AdsCustom: {showBanner: true", "10 false 99"},
    };
    for (const auto& [file, expected] : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Relaunch.
        std::ofstream(dataFolder.Path() / "remote_settings.yaml") << file;
        Relaunch();
        // Cleared after the relaunch, so that only what the new handlers announce is compared.
        announced.clear();
        StartHandlers(
            "RemoteSystemManager: {difficulty: {extraEnemyActiveLevel: 10}, chestTime: {largeChestBoxTime: 99}}");
        EXPECT_EQ(announced, expected) << file;
    }
}

}  // namespace
}  // namespace duskline
