#pragma once

#include <vector>

#include "core/waves/movement_type.h"

namespace duskline {

class Fields;
enum class EnemyType;

/// The enemies of one type in a wave.
struct WaveEnemyInfo {
    EnemyType enemyType{};
    /// Seconds between two of them, on top of the wave's own delay.
    float sameEnemyTypeSpawnDelay = 0;
    int count = 1;
    /// At most this many of the type alive at once; 0, and any zombie, has no cap.
    int maxActiveCount = 2;
    /// The gaits still to be handed to melee zombies. Unless content says otherwise, all the rest walk.
    int runCount = 0;
    int fastWalkCount = 0;
    int walkCount = 0;

    void Describe(Fields& fields);
    /// Uses up one gait, the slowest first; a random walk once all are spent.
    MovementType GetMovementType();
    void IncreaseMovementType(MovementType movement);
};

/// Enemies that come with a wave at a level of their own.
struct ExtraWaveEnemyInfo {
    EnemyType enemyType{};
    int enemyLevel = 1;
    int enemyCount = 1;
    float perEnemySpawnDelay = 0;
    int maxActiveCount = 0;

    void Describe(Fields& fields);
};

struct EnemyWave {
    /// Real seconds from the zone's initialisation; only the first wave waits.
    float waveStartInitialDelay = 0;
    float perEnemySpawningDelay = 0;
    std::vector<WaveEnemyInfo> WaveEnemyInfos;
    std::vector<ExtraWaveEnemyInfo> extraWaveEnemyInfo;
    /// The next wave starts once no more than this share of the wave is left.
    float nextWaveStartAtRemainingEnemyPercentage = 0;

    void Describe(Fields& fields);
    /// The first entry of that type, or null.
    WaveEnemyInfo* GetWaveEnemyInfo(EnemyType type);
    /// With the extra enemies.
    int TotalEnemyCount() const;
};

}  // namespace duskline
