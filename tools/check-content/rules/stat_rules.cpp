/*
 * Finds enemy and boss types that have no stats, by walking the enums instead of the data, so a
 * newly added enum value is reported until its stats exist. Boss records are counted in each
 * EnemyBossManager, difficulty in one shared asset.
 */
#include "check-content/content_rule.h"
#include "core/difficulty/enemy_difficulty_data.h"
#include "enemies/bosses/boss_type.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/enemy_boss_manager.h"
#include "enemies/enemy_type.h"

namespace duskline {
namespace {

// What a fight reads as each enemy or boss appears: missing, it would be found only there.

const ContentRule everyBossHasStats = ForEach<EnemyBossManager>([](EnemyBossManager& manager) {
    for (const BossType type : EnumValues<BossType>()) {
        const auto records = std::ranges::count_if(manager.enemyBossBehaviours,
                                                   [type](const auto& record) { return record->bossType == type; });
        // None and two are both faults.
        if (records != 1) manager.ReportFault(Format("{} needs one stat record", EnumName(type)));
    }
});

void CheckDifficulty() {
    const auto data = Asset<EnemyDifficultyData>::Find("enemy_difficulty");
    if (!data) return;
    // A missing type has no line of its own, so its fault points at the top of the file.
    const SourceLine file{"data/enemy_difficulty.yaml", 1};
    for (const EnemyType type : EnumValues<EnemyType>()) {
        if (type != EnemyType::None && !data->GetDifficultyInfo(type))
            file.ReportFault(Format("{} has no health or damage", EnumName(type)));
    }
    for (const BossType type : EnumValues<BossType>()) {
        if (!data->GetDifficultyInfo(type))
            file.ReportFault(Format("the boss {} has no health or damage", EnumName(type)));
    }
}

// The scene half does nothing, as this rule reads an asset and no scene.
const ContentRule everyTypeHasDifficulty([](const std::string&, Ref<SceneObject>) {}, CheckDifficulty);

}  // namespace
}  // namespace duskline
