#pragma once

#include "core/zones/zone_points.h"
#include "engine/engine.h"

namespace duskline {

class CoverEntity;

/// A roof or a gantry in a zone, where riflemen appear one after the other and take the covers below this object.
class HighAreaInSector final : public Component {
public:
    /// Starts spawning that many.
    void InIt(int highAreaEnemyCount);

    // Each takes the first that is free, and gives nothing when all are in use.
    Ref<CoverEntity> GetEmptyCoverEntity();
    std::shared_ptr<SpawningPointInfo> GetRandomSpawnPointInfo() { return TakeFirstFree(enemySpawnPoints); }
    /// Its spawn points and covers.
    std::vector<Vec3> Places() const;

    std::vector<Ref<CoverEntity>> coverEntities;
    std::vector<Placement> spawnPlaces;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;

    Routine SpawnEnemies(int count);
    /// Whether a spawn point and a cover are both free.
    bool HasRoom() const;

    PointPool<SpawningPointInfo> enemySpawnPoints;
    /// Seconds before each one.
    float enemySpawningDelay = 1;
};

}  // namespace duskline
