/*
 * Turns the game's calls into events that the publisher's handlers listen to, keeping no state of
 * its own beyond those static events. Ad requests carry a completion that logs a watched ad before
 * the caller hears of it. Level starts and ends go out as progression events, whereas the other
 * gameplay reports build a parameter list and pass through the AnalyticsLogEvent overload that
 * takes one. Helper functions build the lists that several reports share, so that related events
 * keep the same keys and value types.
 */
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

using Text = StudioHelper::Text;
using Number = StudioHelper::Number;

/// Owns the completions that the bridge hands to its handlers: a watched ad is logged even if its caller is gone.
class BridgeLifetime final : public Service {};

// Interstitials and banners are left out; any other kind is logged twice. The first event is
// raised directly because it carries two parameters, while LogEvent can send only "data". The
// second puts the placement into the event's name after a colon and leaves "data" empty.
void LogAdCompletion(AdType adType, const std::string& placement) {
    if (adType == AdType::INTERSTITIAL || adType == AdType::BANNER) return;
    StudioHelper::OnLogEvent.Raise("ad_rv_show_complete",
                                   {{"placement", placement}, {"ad_type", std::string(EnumName(adType))}});
    StudioHelper::LogEvent(Format("{}:{}", DV_Events::REWARD_RECEIVED, placement), "");
}

// The product and the difficulty go out as text, the level and the day as integers. The four store
// events share this list, so a key changed here changes in all of them.
EventParameters StoreParameters(Text productType, Number currentLevel, Text difficulty, Number day) {
    return {{"product_type", productType.text},
            {"current_level", currentLevel.value},
            {"current_difficulty", difficulty.text},
            {"day_count", day.value}};
}

// All four values are text, the level included, so a caller holding an int has to write
// AnalyticsText(level). The equip, upgrade, recycle and merge events all start from this list.
EventParameters GearParameters(Text type, Text tier, Text level, Text variant) {
    return {
        {"gear_type", type.text}, {"gear_tier", tier.text}, {"gear_level", level.text}, {"gear_variant", variant.text}};
}

// Shared by the start, fail and complete events, which makes their keys match when the outcomes of
// a rush are compared. The levels are text here too.
EventParameters BossRushParameters(Text playerLevel, Text bossRushLevel, Text bossType, Text difficulty) {
    return {{"player_current_level", playerLevel.text},
            {"boss_rush_level", bossRushLevel.text},
            {"boss_type", bossType.text},
            {"boss_rush_difficulty", difficulty.text}};
}

}  // namespace

void StudioHelper::ShowAds(AdType adType, Callback<bool> onComplete, std::string_view adsPlacement) {
    // The completion can run after this call has returned, when the view in adsPlacement may no
    // longer be valid, so it keeps its own lower-cased string. The log comes first, and only for a
    // watched ad; the caller is told the result either way.
    const auto complete = [adType, onComplete, logKey = ToLower(adsPlacement)](bool watched) {
        if (watched) LogAdCompletion(adType, logKey);
        onComplete(watched);
    };
    // Handlers get the placement in its original case, and only the log uses the lower-cased copy.
    // The completion is bound to the BridgeLifetime service instead of the caller.
    OnRequestAd.Raise(adType, std::string(adsPlacement), {&Use<BridgeLifetime>(), complete});
}

void StudioHelper::RewardedVideoButtonShown(std::string_view placement) {
    OnRewardedVideoButtonShown.Raise(std::string(placement));
}

// LogEvent("Shop:Open", "Gold") raises "shop:open" with data "gold". Names that differ only in
// case therefore count as one event.
void StudioHelper::LogEvent(Text eventName, Text data) {
    OnLogEvent.Raise(ToLower(eventName.text), {{"data", ToLower(data.text)}});
}

// Has the same form as LogEvent but raises the other event, so a handler attached to only one of
// them misses what the other sends.
void StudioHelper::AnalyticsLogEvent(Text eventName, Text data) {
    OnAnalyticsLogEvent.Raise(ToLower(eventName.text), {{"data", ToLower(data.text)}});
}

// Nothing is lower-cased on this path, so the spelling of names, keys and values given by the
// caller is what handlers receive.
void StudioHelper::AnalyticsLogEvent(Text eventName, const EventParameters& parameters) {
    OnAnalyticsLogEvent.Raise(eventName.text, parameters);
}

// The level is sent twice: level 7 becomes the text "7" that identifies the progression and the
// integer 7 among the properties. The score is 0 and the completion flag false, since nothing has
// been played yet.
void StudioHelper::AnalyticsLevelStart(Number level, Number dayCount, Text lightGun, Number gunLevel) {
    const EventParameters properties{{"level", level.value},
                                     {"day_count", dayCount.value},
                                     {"light_gun", ToLower(lightGun.text)},
                                     {"gun_level", gunLevel.value}};
    OnProgressionEvent.Raise(LevelProgressionType::GameStart, {std::to_string(level.value), 0, false, properties});
}

// Raised for a lost level as well as a won one; isComplete tells them apart, while the progression
// type is GameFinished in both cases.
void StudioHelper::AnalyticsLevelComplete(bool isComplete, Number level, Number time, Text difficultyType, Number zone,
                                          Number headShot) {
    const EventParameters properties{{"level", level.value},
                                     {"time", time.value},
                                     {"head_shot", headShot.value},
                                     {"zone", zone.value},
                                     {"difficulty", ToLower(difficultyType.text)}};
    OnProgressionEvent.Raise(LevelProgressionType::GameFinished,
                             {std::to_string(level.value), static_cast<float>(time.value), isComplete, properties});
}

// The count is text, while the rewarded variant below sends its gun level as an integer.
void StudioHelper::AnalyticsUpgradeGun(Text gunType, Text upgradeCount) {
    AnalyticsLogEvent(DV_Events::UPGRADE_GUN, {{"gun_type", gunType.text}, {"upgrade_count", upgradeCount.text}});
}

void StudioHelper::AnalyticsGunupgradeRV(Text gunType, Number currentLevel) {
    AnalyticsLogEvent(DV_Events::GUN_UPGRADE_RV,
                      {{"gun_type", gunType.text}, {"current_gun_level", currentLevel.value}});
}

void StudioHelper::AnalyticsWeaponSkinPurchase(Text gunType, Text skinIndex) {
    AnalyticsLogEvent(DV_Events::GUN_SKIN_PURCHASE, {{"gun_type", gunType.text}, {"skin_index", skinIndex.text}});
}

void StudioHelper::AnalyticsWeaponSkinSelect(Text gunType, Text skinIndex) {
    AnalyticsLogEvent(DV_Events::GUN_SKIN_SELECT, {{"gun_type", gunType.text}, {"skin_index", skinIndex.text}});
}

void StudioHelper::AnalyticsUpgradeWayfarer(Text wayfarerType, Text upgradeCount) {
    AnalyticsLogEvent(DV_Events::UPGRADE_WAYFARER,
                      {{"wayfarer_type", wayfarerType.text}, {"upgrade_count", upgradeCount.text}});
}

// The click, success, fail and free reports differ only in the event's name. Each is a separate
// call, and nothing here ties a click to its result.
void StudioHelper::AnalyticsStorePurchaseClick(Text productType, Number currentLevel, Text difficulty, Number day) {
    AnalyticsLogEvent(DV_Events::STORE_PURCHASE, StoreParameters(productType, currentLevel, difficulty, day));
}

void StudioHelper::AnalyticsStorePurchaseSuccess(Text productType, Number currentLevel, Text difficulty, Number day) {
    AnalyticsLogEvent(DV_Events::STORE_PURCHASE_SUCCESS, StoreParameters(productType, currentLevel, difficulty, day));
}

void StudioHelper::AnalyticsStorePurchaseFail(Text productType, Number currentLevel, Text difficulty, Number day) {
    AnalyticsLogEvent(DV_Events::STORE_PURCHASE_FAIL, StoreParameters(productType, currentLevel, difficulty, day));
}

void StudioHelper::AnalyticsStorePurchaseFree(Text productType, Number currentLevel, Text difficulty, Number day) {
    AnalyticsLogEvent(DV_Events::STORE_PURCHASE_FREE, StoreParameters(productType, currentLevel, difficulty, day));
}

void StudioHelper::AnalyticsChestSlotTimerStart(Text chestBoxType, Number currentLevel) {
    AnalyticsLogEvent(DV_Events::CHEST_TIMER_START,
                      {{"chest_type", chestBoxType.text}, {"current_level", currentLevel.value}});
}

void StudioHelper::AnalyticsChestOpenFree(Text chestBoxType, Number currentLevel) {
    AnalyticsLogEvent(DV_Events::CHEST_OPEN_FREE,
                      {{"chest_type", chestBoxType.text}, {"current_level", currentLevel.value}});
}

// Adds the price to the two parameters that the other chest events send.
void StudioHelper::AnalyticsChestOpenGold(Text chestBoxType, Number currentLevel, Number goldAmount) {
    AnalyticsLogEvent(
        DV_Events::CHEST_OPEN_GOLD,
        {{"chest_type", chestBoxType.text}, {"current_level", currentLevel.value}, {"gold_amount", goldAmount.value}});
}

void StudioHelper::AnalyticsChestTimerReduce(Text chestBoxType, Number currentLevel) {
    AnalyticsLogEvent(DV_Events::CHEST_TIME_REDUCTION,
                      {{"chest_type", chestBoxType.text}, {"current_level", currentLevel.value}});
}

void StudioHelper::AnalyticsChestBoost(Text chestBoxType, Number currentLevel) {
    AnalyticsLogEvent(DV_Events::CHEST_BOOST,
                      {{"chest_type", chestBoxType.text}, {"current_level", currentLevel.value}});
}

// The caller chooses the event's name here and in AnalyticsUpgradeGear, and it goes out unchanged,
// whereas recycling and merging have fixed names.
void StudioHelper::AnalyticsEquipGear(Text eventName, Text gearType, Text gearTier, Text gearLevel, Text gearVariant) {
    AnalyticsLogEvent(eventName, GearParameters(gearType, gearTier, gearLevel, gearVariant));
}

void StudioHelper::AnalyticsUpgradeGear(Text eventName, Text gearType, Text gearTier, Text gearLevel,
                                        Text gearVariant) {
    AnalyticsLogEvent(eventName, GearParameters(gearType, gearTier, gearLevel, gearVariant));
}

void StudioHelper::AnalyticsRecycleGear(Text gearType, Text gearTier, Text gearLevel, Text gearVariant) {
    AnalyticsLogEvent(DV_Events::GEAR_RECYCLE, GearParameters(gearType, gearTier, gearLevel, gearVariant));
}

void StudioHelper::AnalyticsMergeGear(Text gearType, Text gearTier, Text gearLevel, Text gearVariant, Text gameLevel) {
    // A local copy of the shared list, so the extra key appended below reaches the merge event
    // alone.
    EventParameters parameters = GearParameters(gearType, gearTier, gearLevel, gearVariant);
    parameters.emplace_back("game_level", gameLevel.text);
    AnalyticsLogEvent(DV_Events::MERGE_ITEM, parameters);
}

void StudioHelper::AnalyticsBossRushStart(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                          Text bossRushDifficulty) {
    AnalyticsLogEvent(DV_Events::BOSS_RUSH_START,
                      BossRushParameters(playerCurrentLevel, bossRushLevel, bossType, bossRushDifficulty));
}

void StudioHelper::AnalyticsBossRushFail(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                         Text bossRushDifficulty) {
    AnalyticsLogEvent(DV_Events::BOSS_RUSH_FAIL,
                      BossRushParameters(playerCurrentLevel, bossRushLevel, bossType, bossRushDifficulty));
}

void StudioHelper::AnalyticsBossRushComplete(Text playerCurrentLevel, Text bossRushLevel, Text bossType,
                                             Text bossRushDifficulty) {
    AnalyticsLogEvent(DV_Events::BOSS_RUSH_COMPLETE,
                      BossRushParameters(playerCurrentLevel, bossRushLevel, bossType, bossRushDifficulty));
}

void StudioHelper::AnalyticsTrialAutoComplete(Text trialBoss, Number trialIndex, Number currentLevel) {
    AnalyticsLogEvent(
        DV_Events::TRIAL_AUTO_COMPLETE,
        {{"boss_name", trialBoss.text}, {"trialIndex", trialIndex.value}, {"current_level", currentLevel.value}});
}

void StudioHelper::AnalyticsWayfarerLuckStart(Text reward) {
    // With a single pair, naming EventParameters makes it plain that the overload taking a list is
    // meant, not the one taking a Text. Lists of two or more pairs need no such help, as
    // AnalyticsText has no constructor with two arguments.
    AnalyticsLogEvent(DV_Events::WAYFARER_LUCK_START, EventParameters{{"reward", reward.text}});
}

void StudioHelper::AnalyticsWayfarerLuckGold(Text reward, Number goldAmount) {
    AnalyticsLogEvent(DV_Events::WAYFARER_LUCK_RESTART, {{"reward", reward.text}, {"gold_amount", goldAmount.value}});
}

void StudioHelper::AnalyticsReviveRV(Number currentLevel) {
    AnalyticsLogEvent(DV_Events::REVIVE_RV, EventParameters{{"current_gun_level", currentLevel.value}});
}

// The day is text here, while the level start and the store events send "day_count" as an integer.
void StudioHelper::DayStart(Text dayCount, Text startLevel) {
    AnalyticsLogEvent(DV_Events::DAY_START, {{"day_count", dayCount.text}, {"start_level", startLevel.text}});
}

void StudioHelper::AchievementComplete(Text achievementTask, Text achievementLevel) {
    AnalyticsLogEvent(DV_Events::ACHIEVEMENT_COMPLETE,
                      {{"achievement_task", achievementTask.text}, {"achievement_level", achievementLevel.text}});
}

// The list is the caller's own, so its keys are decided at the call.
void StudioHelper::ReviveEvent(const EventParameters& parameters) {
    AnalyticsLogEvent(DV_Events::REVIVE_USE, parameters);
}

}  // namespace duskline
