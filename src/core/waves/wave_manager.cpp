/*
 * Feeds the entries of a wave into routines that run side by side, so enemies of different types
 * arrive interleaved. Each routine asks EnemyManager whether its type may spawn, and
 * HasSpawnEnemiesByType then looks for a place in the current zone. A refusal at either step
 * leaves the count as it was and leads to a shorter wait before the next try. Extra enemies take
 * the same path, but have their level set first.
 */
#include "core/waves/wave_manager.h"

#include "core/waves/wave_system.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"

namespace duskline {

REGISTER_COMPONENT(WaveManager);

namespace {

using SpawnPoint = std::shared_ptr<SpawningPointInfo>;

bool SpawnAt(EnemyType type, const SpawnPoint& point) {
    if (point) EnemyManager::instance->SpawnEnemy(type, point);
    return point != nullptr;
}

// Needs both a point and a cover. When just one of them was found it is given back, since it would
// otherwise stay taken with nobody using it and be missing at the next try.
bool SpawnWithCover(EnemyType type, const SpawnPoint& point, Ref<CoverEntity> cover) {
    if (point && cover) {
        EnemyManager::instance->SpawnEnemy(type, point, cover);
        return true;
    }
    if (point) point->inUse = false;
    if (cover) cover->ChangeCoverState(CoverState::Free);
    return false;
}

bool SpawnDrone(EnemyType type, const std::shared_ptr<DroneMovingPointInfo>& path) {
    if (path) EnemyManager::instance->SpawnDroneEnemy(type, path);
    return path != nullptr;
}

bool SpawnWithGait(EnemyType type, Zone& zone, MovementType gait) {
    const SpawnPoint point =
        gait == MovementType::Run ? zone.GetRandomRunningSpawnPointInfo() : zone.GetRandomSpawnPointInfo();
    if (point) EnemyManager::instance->SpawnCloseCombatZombieEnemy(type, point, gait);
    return point != nullptr;
}

bool SpawnMeleeZombie(Zone& zone, WaveEnemyInfo* ownEntry) {
    const auto wave = WaveSystem::Instance->GetCurrentWave();
    WaveEnemyInfo noGaits;
    // The current wave's entry comes first, even if the zombie belongs to an earlier wave whose
    // routine is still running. Without one the caller's own entry serves, and last an empty
    // entry, whose gaits are all spent.
    WaveEnemyInfo* entry = wave ? wave->GetWaveEnemyInfo(EnemyType::ZombieCloseCombat) : nullptr;
    if (!entry) entry = ownEntry ? ownEntry : &noGaits;

    // The gait must be known before a point is sought, because runners use spawn points of their
    // own.
    const MovementType gait = entry->GetMovementType();
    const bool spawned = SpawnWithGait(EnemyType::ZombieCloseCombat, zone, gait);
    // A failed try hands the gait back. Otherwise each retry would use one up without a zombie to
    // show for it.
    if (!spawned) entry->IncreaseMovementType(gait);
    return spawned;
}

}  // namespace

void WaveManager::SpawnWaveEnemies(const std::shared_ptr<EnemyWave>& wave, float perEnemySpawnDelay) {
    for (std::size_t i = 0; i < wave->WaveEnemyInfos.size(); ++i) StartRoutine(SpawnEntry(wave, i, perEnemySpawnDelay));
    SpawnExtraWaveEnemies(wave->extraWaveEnemyInfo);
}

void WaveManager::SpawnExtraWaveEnemies(const std::vector<ExtraWaveEnemyInfo>& entries) {
    for (const ExtraWaveEnemyInfo& entry : entries) StartRoutine(SpawnExtraEntry(entry));
}

// Runs at once instead of over time: it asks for no cap here and does not retry, so each missing
// point means one zombie fewer.
void WaveManager::SpawnDeathWaveEnemies(int enemyCount) {
    for (int i = 0; i < enemyCount; ++i) {
        const SpawnPoint point = SectorManager::CurrentZone()->GetDeathSpawnPointInfo();
        if (point) EnemyManager::instance->DeathSpawnEnemy(EnemyType::ZombieCloseCombat, point);
    }
}

// The routine holds its own shared pointer to the wave, so the wave outlives a change of zone
// while it waits. The reference to the entry also relies on WaveEnemyInfos not being resized
// meanwhile.
Routine WaveManager::SpawnEntry(std::shared_ptr<EnemyWave> wave, std::size_t index, float perEnemySpawnDelay) {
    WaveEnemyInfo& entry = wave->WaveEnemyInfos[index];
    for (int left = entry.count; left > 0;) {
        // The cap is asked first, so that no spawn point or cover is taken for a type that may not
        // spawn yet.
        const bool spawned = EnemyManager::instance->IsEnemySpawningAvailable(entry.enemyType, entry.maxActiveCount) &&
                             HasSpawnEnemiesByType(entry.enemyType, &entry);
        if (spawned) --left;
        // With a type delay of 1 and a wave delay of 0.5, a spawn is followed by 1.5 seconds of
        // waiting, a refusal by 0.5.
        co_await Seconds(spawned ? entry.sameEnemyTypeSpawnDelay + perEnemySpawnDelay : spawnRetrySeconds);
    }
}

// Takes the entry by value, because the routine runs on after the caller's list may be gone.
Routine WaveManager::SpawnExtraEntry(ExtraWaveEnemyInfo entry) {
    for (int left = entry.enemyCount; left > 0;) {
        const bool spawned = TrySpawnExtra(entry);
        if (spawned) --left;
        co_await Seconds(spawned ? entry.perEnemySpawnDelay : spawnRetrySeconds);
    }
}

// A refusal by the cap returns before a level is set, so only a try that goes on to look for a
// place touches the levels.
bool WaveManager::TrySpawnExtra(const ExtraWaveEnemyInfo& entry) {
    EnemyManager& enemies = *EnemyManager::instance;
    if (!enemies.IsEnemySpawningAvailable(entry.enemyType, entry.maxActiveCount)) return false;
    // The enemy reads its level while it is spawned.
    enemies.SetEnemyTypeAndLevel(entry);
    if (HasSpawnEnemiesByType(entry.enemyType)) return true;
    enemies.GetEnemyLevelInExtraWave(entry.enemyType);
    return false;
}

// The zone is looked up on each call, so a routine still running after a zone change spawns into
// the new zone. `ownEntry` matters to ZombieCloseCombat alone.
bool WaveManager::HasSpawnEnemiesByType(EnemyType type, WaveEnemyInfo* ownEntry) {
    using enum EnemyType;
    Zone& zone = *SectorManager::CurrentZone();
    switch (type) {
        case None: return false;
        case HumanShooter:
        case HumanSmartShooter:
        case HumanThrowerEnemy: {
            const SpawnPoint point = zone.GetRandomSpawnPointInfo();
            return SpawnWithCover(
                type, point, type == HumanThrowerEnemy ? zone.GetEmptyLowerCoverEntity() : zone.GetEmptyCoverEntity());
        }
        case DroneBig:
        case DroneSmall: return SpawnDrone(type, zone.GetDroneMovingPointInfo());
        case ZombieSelfDestruct: return SpawnAt(type, zone.GetExploderSpawnPointInfo());
        case ZombieCloseCombat: return SpawnMeleeZombie(zone, ownEntry);
        // Runs whatever the wave says, and leaves the wave's gait counts alone.
        case HybridZombie: return SpawnWithGait(type, zone, MovementType::Run);
        default: return SpawnAt(type, zone.GetRandomRunningSpawnPointInfo());
    }
}

}  // namespace duskline
