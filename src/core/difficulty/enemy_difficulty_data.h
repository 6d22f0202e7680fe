#pragma once

#include "engine/engine.h"

namespace duskline {

enum class BossType;
enum class EnemyType;

/// One enemy or boss type before any scaling. In content it names either its `enemyType` or its `bossType`.
struct EnemyDifficultyInfo {
    bool isBoss = false;
    BossType bossType{};
    EnemyType enemyType{};
    /// The level at which accuracy and waiting time stop improving.
    int maxLevel = 10;
    float baseHealth = 0;
    int headHit = 1;
    float damage = 0;
    /// 0 to 1; negative for a type that does not aim.
    float fireAccuracy = -1;
    float maxFireAccuracy = 0;
    /// Seconds that the player may stand exposed before its aim improves.
    float minWaitingTime = 0;
    float maxWaitingTime = 0;

    void Describe(Fields& fields);
    bool IsAccuracy() const { return fireAccuracy >= 0; }
    float GetFireAccuracy(int level) const;
    float GetWaitingTime(int level) const;
};

struct EnemyDifficultyData {
    std::vector<EnemyDifficultyInfo> enemyInfos;

    void Describe(Fields& fields) { fields.Required("enemyInfos", enemyInfos); }
    /// Null when the type is not listed.
    const EnemyDifficultyInfo* GetDifficultyInfo(EnemyType type) const;
    const EnemyDifficultyInfo* GetDifficultyInfo(BossType type) const;
};

}  // namespace duskline
