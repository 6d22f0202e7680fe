#pragma once

namespace duskline {

class Fields;

// The records that the publisher can tune. Their field names are the remote keys.

/// Ad pacing.
struct AdsCustom {
    int showAdsAfterLevel = 10;
    bool showBanner = false;
    int showAdOnStartAfterLevel = -1;
    bool interstitialAfterLevelPreRV = false;

    void Describe(Fields& fields);
    bool IsUsable() const { return showAdsAfterLevel != 0; }
};

/// Chest unlock times, and what a rewarded ad takes off them, in minutes.
struct ChestTime {
    int reduceTime = 40;
    int smallChestBoxTime = 0;
    int mediumChestBoxTime = 60;
    int largeChestBoxTime = 120;

    void Describe(Fields& fields);
    bool IsUsable() const { return reduceTime != 0; }
};

/// The bounds of adaptive difficulty, and the enemies' multipliers.
struct Difficulty {
    int maxDifficultyValue = 0;
    int minDifficultyValue = 0;
    int difficultyIncreaseDefault = 0;
    int difficultyIncreaseMax = 0;
    int difficultyIncreaseMin = 0;
    bool difficultyAppliedOnBossOnly = false;
    int extraEnemyActiveLevel = 10;
    float enemyHealthMultiplicationMax = 3;
    float enemyDamageMultiplicationMax = 5;
    int minCharacterDifficultyLevel = -3;
    int maxCharacterDifficultyLevel = 5;
    int minWeaponDifficultyLevel = -3;
    int maxWeaponDifficultyLevel = 5;

    void Describe(Fields& fields);
    bool IsUsable() const { return maxDifficultyValue != 0; }
};

}  // namespace duskline
