/*
 * Describes a wave's enemies and hands out their movement types. Each entry holds a budget of
 * walkers, fast walkers and runners, which `GetMovementType` draws down and `IncreaseMovementType`
 * refills. The enemy counts stay apart from these budgets.
 */
#include "core/waves/enemy_wave.h"

#include "enemies/enemy_type.h"
#include "engine/engine.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

void WaveEnemyInfo::Describe(Fields& fields) {
    fields.Required("enemyType", enemyType);
    fields.Optional("sameEnemyTypeSpawnDelay", sameEnemyTypeSpawnDelay);
    fields.Optional("count", count);
    fields.Optional("maxActiveCount", maxActiveCount);
    fields.Optional("runCount", runCount);
    fields.Optional("fastWalkCount", fastWalkCount);
    // Whoever neither runs nor walks fast walks: 10 enemies with 3 runners and 2 fast walkers
    // leave 5. A stated `walkCount` then replaces this.
    if (fields.IsReading()) walkCount = count - runCount - fastWalkCount;
    fields.Optional("walkCount", walkCount);
    fields.Expect(enemyType != EnemyType::None, "enemyType", "None can never spawn");
}

// Changes the entry: each call uses up one place, walkers first and runners last.
MovementType WaveEnemyInfo::GetMovementType() {
    // Takes one only if some are left, so an empty budget never drops further.
    const auto take = [](int& left) { return left > 0 && left-- > 0; };
    if (take(walkCount)) return MovementType::Walk;
    if (take(fastWalkCount)) return MovementType::FastWalk;
    if (take(runCount)) return MovementType::Run;
    // Once all budgets are spent, chance picks between the two walks; running is not drawn.
    return Random::Value() <= 0.5f ? MovementType::FastWalk : MovementType::Walk;
}

void WaveEnemyInfo::IncreaseMovementType(MovementType movement) {
    if (movement == MovementType::Walk) ++walkCount;
    if (movement == MovementType::FastWalk) ++fastWalkCount;
    if (movement == MovementType::Run) ++runCount;
}

void ExtraWaveEnemyInfo::Describe(Fields& fields) {
    fields.Required("enemyType", enemyType);
    fields.Optional("enemyLevel", enemyLevel);
    fields.Optional("enemyCount", enemyCount);
    fields.Optional("perEnemySpawnDelay", perEnemySpawnDelay);
    fields.Optional("maxActiveCount", maxActiveCount);
    fields.Expect(enemyType != EnemyType::None, "enemyType", "None can never spawn");
}

void EnemyWave::Describe(Fields& fields) {
    fields.Optional("waveStartInitialDelay", waveStartInitialDelay);
    fields.Optional("perEnemySpawningDelay", perEnemySpawningDelay);
    fields.Required("WaveEnemyInfos", WaveEnemyInfos);
    fields.Optional("extraWaveEnemyInfo", extraWaveEnemyInfo);
    fields.Optional("nextWaveStartAtRemainingEnemyPercentage", nextWaveStartAtRemainingEnemyPercentage);
    // Extra enemies count too, so a wave made only of them passes.
    fields.Expect(TotalEnemyCount() > 0, "WaveEnemyInfos", "a wave needs an enemy");
}

// The pointer leads into the list itself, so draws through it last, but adding entries may
// invalidate it.
WaveEnemyInfo* EnemyWave::GetWaveEnemyInfo(EnemyType type) {
    return FindFirst(WaveEnemyInfos, [type](const WaveEnemyInfo& entry) { return entry.enemyType == type; });
}

// Sums the planned counts, so the total does not fall as movement types are drawn.
int EnemyWave::TotalEnemyCount() const {
    int total = 0;
    for (const WaveEnemyInfo& entry : WaveEnemyInfos) total += entry.count;
    for (const ExtraWaveEnemyInfo& entry : extraWaveEnemyInfo) total += entry.enemyCount;
    return total;
}

}  // namespace duskline
