#pragma once

#include "core/waves/enemy_wave.h"
#include "engine/engine.h"

namespace duskline {

/// Seconds before a spawn that was refused is tried again.
inline constexpr float spawnRetrySeconds = 0.5f;

/// Spawns a wave's enemies into the current zone one by one, waiting for as long as a cap or a pool says no.
class WaveManager final : public Component {
public:
    void SpawnWaveEnemies(const std::shared_ptr<EnemyWave>& wave, float perEnemySpawnDelay);
    void SpawnExtraWaveEnemies(const std::vector<ExtraWaveEnemyInfo>& entries);
    /// Lays down that many zombies, as far as there are points for them.
    void SpawnDeathWaveEnemies(int enemyCount);
    /// Tries to spawn one now. A melee zombie takes its gait from the current wave, or else from `ownEntry`.
    bool HasSpawnEnemiesByType(EnemyType type, WaveEnemyInfo* ownEntry = nullptr);

private:
    Routine SpawnEntry(std::shared_ptr<EnemyWave> wave, std::size_t index, float perEnemySpawnDelay);
    Routine SpawnExtraEntry(ExtraWaveEnemyInfo entry);
    bool TrySpawnExtra(const ExtraWaveEnemyInfo& entry);
};

}  // namespace duskline
