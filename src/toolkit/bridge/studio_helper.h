#pragma once

#include "engine/engine.h"
#include "engine/publisher/event_parameters.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/remote_settings.h"

namespace duskline {

enum class LevelProgressionType { GameStart, GameFinished };
enum class AdType { NONE, REWARDED, INTERSTITIAL, BANNER };

/// What is reported of a level when it starts or ends.
struct SDKLevelInfo {
    std::string level;
    float score = 0;
    bool isComplete = false;
    EventParameters eventProperties;
};

/// A flag, a float or an integer other than int, any of which would pass through an int unseen.
template <class T>
concept NotAnInt = std::is_arithmetic_v<T> && !std::is_same_v<T, int>;

/// A parameter that goes out as text. Texts pass as they are; a number or an enumeration must be named as text at
/// the call, `AnalyticsText(level)` or `AnalyticsText(gunType)`, so that no event sends one as text by accident.
struct AnalyticsText {
    AnalyticsText(const char* value) : text(value) {}
    AnalyticsText(std::string value) : text(std::move(value)) {}
    AnalyticsText(std::string_view value) : text(value) {}
    /// In decimal.
    explicit AnalyticsText(int value) : text(std::to_string(value)) {}
    /// By its name.
    template <class Enum>
    requires std::is_enum_v<Enum>
    explicit AnalyticsText(Enum value) : text(EnumName(value)) {}
    template <NotAnInt T>
    AnalyticsText(T) = delete;

    std::string text;
};

/// A parameter that goes out as an integer. Only an int is taken: anything else is converted at the call, where it
/// can be seen.
struct AnalyticsNumber {
    template <std::same_as<int> T>
    AnalyticsNumber(T number) : value(number) {}

    int value;
};

/// The one boundary between the game and the publisher. Each operation raises an event for the handlers in this
/// folder; while none is attached it does nothing, and nothing is queued.
class StudioHelper {
public:
    using Text = const AnalyticsText&;
    using Number = AnalyticsNumber;

    static inline Event<LevelProgressionType, SDKLevelInfo> OnProgressionEvent;
    static inline Event<std::string, EventParameters> OnLogEvent;
    static inline Event<std::string, EventParameters> OnAnalyticsLogEvent;
    static inline Event<> OnReview;
    static inline Event<AdsCustom> OnAdsDataLoad;
    static inline Event<Difficulty> OnDifficultyDataLoad;
    static inline Event<ChestTime> OnChestTimeDataLoad;
    /// The player asked for the privacy screen.
    static inline Event<> OnClickYourData;
    static inline Event<std::string> OnRewardedVideoButtonShown;
    static inline Event<> OnLoadingTimeTrack;
    static inline Event<bool> OnControlBanner;
    /// The kind, the placement and the completion; only ShowAds raises it.
    static inline Event<AdType, std::string, Callback<bool>> OnRequestAd;

    /// The completion gets true when the ad was watched to its end. A banner never completes.
    static void ShowAds(AdType adType, Callback<bool> onComplete = {}, std::string_view adsPlacement = {});
    static void RewardedVideoButtonShown(std::string_view placement);
    static void ControlBanner(bool isShow) { OnControlBanner.Raise(isShow); }
    static void LoadingTimeTrack() { OnLoadingTimeTrack.Raise(); }
    static void AskForReview() { OnReview.Raise(); }

    /// Each sends the name and the single parameter "data", both in lower case.
    static void LogEvent(Text eventName, Text data);
    static void AnalyticsLogEvent(Text eventName, Text data);
    /// Sends the name and the parameters as they are, as do all the events below.
    static void AnalyticsLogEvent(Text eventName, const EventParameters& parameters);

    /// These two lower-case the gun and the difficulty.
    static void AnalyticsLevelStart(Number level, Number dayCount, Text lightGun, Number gunLevel);
    static void AnalyticsLevelComplete(bool isComplete, Number level, Number time, Text difficultyType, Number zone,
                                       Number headShot);

    static void AnalyticsUpgradeGun(Text gunType, Text upgradeCount);
    static void AnalyticsGunupgradeRV(Text gunType, Number currentLevel);
    static void AnalyticsWeaponSkinPurchase(Text gunType, Text skinIndex);
    static void AnalyticsWeaponSkinSelect(Text gunType, Text skinIndex);
    static void AnalyticsUpgradeWayfarer(Text wayfarerType, Text upgradeCount);
    static void AnalyticsStorePurchaseClick(Text productType, Number currentLevel, Text difficulty, Number day);
    static void AnalyticsStorePurchaseSuccess(Text productType, Number currentLevel, Text difficulty, Number day);
    static void AnalyticsStorePurchaseFail(Text productType, Number currentLevel, Text difficulty, Number day);
    static void AnalyticsStorePurchaseFree(Text productType, Number currentLevel, Text difficulty, Number day);
    static void AnalyticsChestSlotTimerStart(Text chestBoxType, Number currentLevel);
    static void AnalyticsChestOpenFree(Text chestBoxType, Number currentLevel);
    static void AnalyticsChestOpenGold(Text chestBoxType, Number currentLevel, Number goldAmount);
    static void AnalyticsChestTimerReduce(Text chestBoxType, Number currentLevel);
    static void AnalyticsChestBoost(Text chestBoxType, Number currentLevel);
    static void AnalyticsEquipGear(Text eventName, Text gearType, Text gearTier, Text gearLevel, Text gearVariant);
    static void AnalyticsUpgradeGear(Text eventName, Text gearType, Text gearTier, Text gearLevel, Text gearVariant);
    static void AnalyticsRecycleGear(Text gearType, Text gearTier, Text gearLevel, Text gearVariant);
    static void AnalyticsMergeGear(Text gearType, Text gearTier, Text gearLevel, Text gearVariant, Text gameLevel);
    static void AnalyticsBossRushStart(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                       Text bossRushDifficulty);
    static void AnalyticsBossRushFail(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                      Text bossRushDifficulty);
    static void AnalyticsBossRushComplete(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                          Text bossRushDifficulty);
    static void AnalyticsTrialAutoComplete(Text trialBoss, Number trialIndex, Number currentLevel);
    static void AnalyticsWayfarerLuckStart(Text reward);
    static void AnalyticsWayfarerLuckGold(Text reward, Number goldAmount);
    static void AnalyticsReviveRV(Number currentLevel);
    static void DayStart(Text dayCount, Text startLevel);
    static void AchievementComplete(Text achievementTask, Text achievementLevel);
    static void ReviveEvent(const EventParameters& parameters);
};

}  // namespace duskline
