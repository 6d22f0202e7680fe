#pragma once

#include "core/waves/enemy_wave.h"
#include "engine/engine.h"

namespace duskline {

class WaveManager;
class Zone;

/// Keeps track of the current zone's waves, and says when the next is due.
class WaveSystem final : public Component {
public:
    static inline Ref<WaveSystem> Instance;

    /// The wave's index, and how many there are.
    Event<int, int> OnStartWaveEvent;
    /// The share of enemies killed, 0 to 1.
    Event<float> OnWaveProgressEvent;

    void OnZoneInitialize(Ref<Zone> zone);
    void StartWave();
    void InitializeNextWave() { ++currentWaveIndex; }
    bool IsNextWaveReadyToSpawn(int currentWaveEnemyCount, int initialCurrentWaveEnemyCount) const;
    void OnWaveProgress(int deadEnemy, int totalEnemy);

    /// Null when the zone has no waves; the queries below then give 0 or nothing.
    std::shared_ptr<EnemyWave> GetCurrentWave() const;
    int GetCurrentWaveTotalEnemyCount() const;
    int GetAllWaveTotalEnemyCount() const;
    std::vector<EnemyType> GetRemainingEnemyTypes() const;
    EnemyType GetNextSpawnEnemyType() const;
    int GetMaxActiveEnemyCountOfAType(EnemyType type) const;
    int RemainingEnemyCountInAWaveByType(EnemyType type) const;
    void ReduceEnemyCountInWave(EnemyType type);
    float GetWaveStartInitialDelay() const;
    float GetEnemySpawningDelayInWave() const;

    std::vector<std::shared_ptr<EnemyWave>> currentZoneWaves;
    int currentWaveIndex = 0;

private:
    void OnLoaded() override;
    void OnCreate() override { Instance = this; }
    const WaveEnemyInfo* CurrentEntry(EnemyType type) const;

    Ref<WaveManager> _waveManager;
};

}  // namespace duskline
