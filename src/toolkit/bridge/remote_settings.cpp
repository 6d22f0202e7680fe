/*
 * Pairs the keys of three tunable records with their members, one Describe per record, by handing
 * each pair to the Fields object. The records hold plain values with their defaults, and each
 * brings its own IsUsable test, which reads one member that must not be 0.
 */
#include "toolkit/bridge/remote_settings.h"

#include "engine/content/fields.h"

namespace duskline {

// A key is a string separate from the member's name, so renaming a member leaves the key as it
// was, while changing the string cuts the link to values already published under it.
void AdsCustom::Describe(Fields& fields) {
    fields.Optional("showAdsAfterLevel", showAdsAfterLevel);
    fields.Optional("showBanner", showBanner);
    fields.Optional("showAdOnStartAfterLevel", showAdOnStartAfterLevel);
    fields.Optional("interstitialAfterLevelPreRV", interstitialAfterLevelPreRV);
}

void ChestTime::Describe(Fields& fields) {
    fields.Optional("reduceTime", reduceTime);
    fields.Optional("smallChestBoxTime", smallChestBoxTime);
    fields.Optional("mediumChestBoxTime", mediumChestBoxTime);
    fields.Optional("largeChestBoxTime", largeChestBoxTime);
}

// A record left at its defaults has maxDifficultyValue 0 and so fails IsUsable, unlike the other
// two, whose tested members start at 10 and 40.
void Difficulty::Describe(Fields& fields) {
    fields.Optional("maxDifficultyValue", maxDifficultyValue);
    fields.Optional("minDifficultyValue", minDifficultyValue);
    fields.Optional("difficultyIncreaseDefault", difficultyIncreaseDefault);
    fields.Optional("difficultyIncreaseMax", difficultyIncreaseMax);
    fields.Optional("difficultyIncreaseMin", difficultyIncreaseMin);
    fields.Optional("difficultyAppliedOnBossOnly", difficultyAppliedOnBossOnly);
    fields.Optional("extraEnemyActiveLevel", extraEnemyActiveLevel);
    fields.Optional("enemyHealthMultiplicationMax", enemyHealthMultiplicationMax);
    fields.Optional("enemyDamageMultiplicationMax", enemyDamageMultiplicationMax);
    fields.Optional("minCharacterDifficultyLevel", minCharacterDifficultyLevel);
    fields.Optional("maxCharacterDifficultyLevel", maxCharacterDifficultyLevel);
    fields.Optional("minWeaponDifficultyLevel", minWeaponDifficultyLevel);
    fields.Optional("maxWeaponDifficultyLevel", maxWeaponDifficultyLevel);
}

}  // namespace duskline
