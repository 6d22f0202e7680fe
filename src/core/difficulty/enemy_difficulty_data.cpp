/*
 * Reads the unscaled values of each enemy and boss type, finds them by type, and works out aim and
 * waiting time for a level.
 */
#include "core/difficulty/enemy_difficulty_data.h"

#include "enemies/bosses/boss_type.h"
#include "enemies/enemy_type.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/foundations/utility.h"

namespace duskline {

void EnemyDifficultyInfo::Describe(Fields& fields) {
    // Both type fields have a default value, so only the key's presence tells a boss from an
    // enemy.
    if (fields.IsReading()) isBoss = fields.Has("bossType");
    fields.Optional("bossType", bossType);
    fields.Optional("enemyType", enemyType);
    fields.Optional("maxLevel", maxLevel);
    fields.Required("baseHealth", baseHealth);
    fields.Optional("headHit", headHit);
    fields.Required("damage", damage);
    fields.Optional("fireAccuracy", fireAccuracy);
    fields.Optional("maxFireAccuracy", maxFireAccuracy);
    fields.Optional("minWaitingTime", minWaitingTime);
    fields.Optional("maxWaitingTime", maxWaitingTime);
}

float EnemyDifficultyInfo::GetFireAccuracy(int level) const {
    // Levels alone reach half the maximum; `FireAccuracyEntity` can add more during the fight.
    return Utility::Map(level, 1, maxLevel, fireAccuracy, maxFireAccuracy * 0.5f);
}

float EnemyDifficultyInfo::GetWaitingTime(int level) const {
    // The bounds are swapped on purpose of the mapping: higher levels wait less.
    return Utility::Map(level, 1, maxLevel, maxWaitingTime, minWaitingTime);
}

const EnemyDifficultyInfo* EnemyDifficultyData::GetDifficultyInfo(EnemyType type) const {
    // Without the `isBoss` test, a boss entry's default `enemyType` could match.
    return FindFirst(enemyInfos, [type](const auto& info) { return !info.isBoss && info.enemyType == type; });
}

const EnemyDifficultyInfo* EnemyDifficultyData::GetDifficultyInfo(BossType type) const {
    return FindFirst(enemyInfos, [type](const auto& info) { return info.isBoss && info.bossType == type; });
}

}  // namespace duskline
