/*
 * Keeps a list of waves and an index into it, and answers questions about the wave at that index.
 * OnZoneInitialize has to come before StartWave, and InitializeNextWave moves the index on between
 * two starts. StartWave announces the wave, hands it to the WaveManager and, in a zombie zone,
 * also wakes the zombies that were laid down or placed beforehand. The queries go through
 * GetCurrentWave and check for null.
 */
#include "core/waves/wave_system.h"

#include "core/waves/wave_manager.h"
#include "core/world/zombie_in_world_spawner.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(WaveSystem);

void WaveSystem::OnLoaded() {
    _waveManager = Get<WaveManager>();
    if (!_waveManager) ReportFault("needs a WaveManager on its object");
}

void WaveSystem::OnZoneInitialize(Ref<Zone> zone) {
    currentZoneWaves = zone->waves;
    currentWaveIndex = 0;
}

// Needs a current wave, since SpawnWaveEnemies reads it without a null check. Listeners hear of
// the wave before its first enemy is asked for.
void WaveSystem::StartWave() {
    OnStartWaveEvent.Raise(currentWaveIndex, static_cast<int>(currentZoneWaves.size()));
    _waveManager->SpawnWaveEnemies(GetCurrentWave(), GetEnemySpawningDelayInWave());

    const Ref<Zone> zone = SectorManager::CurrentZone();
    if (!zone->IsZombieZone()) return;
    if (zone->isDeathZombieAvailable) {
        // They are laid down with the first wave only, while the activation below is repeated with
        // each wave.
        if (currentWaveIndex == 0) _waveManager->SpawnDeathWaveEnemies(zone->deathZombieEnemyCount);
        EnemyManager::instance->ActivateAllDeathZombieEnemies();
    }
    // Called at every wave, but the spawner ignores all calls after the first.
    zone->zombieInWorldSpawner->ActivateAllZombies();
}

bool WaveSystem::IsNextWaveReadyToSpawn(int currentWaveEnemyCount, int initialCurrentWaveEnemyCount) const {
    // The last wave has no successor. This also covers an empty list, so the current wave exists
    // when it is read below.
    if (currentWaveIndex + 1 >= std::ssize(currentZoneWaves)) return false;
    // Whole percent, rounded down: 1 of 3 left gives 33, and 3 of 20 gives 15, which meets a
    // threshold of 15. A wave that began with no enemies counts as 0 percent left, so it does not
    // hold up the next.
    const int percentLeft =
        initialCurrentWaveEnemyCount == 0 ? 0 : currentWaveEnemyCount * 100 / initialCurrentWaveEnemyCount;
    return percentLeft <= GetCurrentWave()->nextWaveStartAtRemainingEnemyPercentage;
}

void WaveSystem::OnWaveProgress(int deadEnemy, int totalEnemy) {
    // The cast comes before the division, so 3 dead of 4 give 0.75 and not 0.
    OnWaveProgressEvent.Raise(static_cast<float>(deadEnemy) / totalEnemy);
}

std::shared_ptr<EnemyWave> WaveSystem::GetCurrentWave() const {
    // InitializeNextWave raises the index without a check, so it can stand past the end; that
    // gives null as well.
    return currentWaveIndex < std::ssize(currentZoneWaves) ? currentZoneWaves[currentWaveIndex] : nullptr;
}

int WaveSystem::GetCurrentWaveTotalEnemyCount() const {
    return GetCurrentWave() ? GetCurrentWave()->TotalEnemyCount() : 0;
}

int WaveSystem::GetAllWaveTotalEnemyCount() const {
    int total = 0;
    for (const auto& wave : currentZoneWaves) total += wave->TotalEnemyCount();
    return total;
}

std::vector<EnemyType> WaveSystem::GetRemainingEnemyTypes() const {
    std::vector<EnemyType> types;
    if (!GetCurrentWave()) return types;
    for (const WaveEnemyInfo& entry : GetCurrentWave()->WaveEnemyInfos) {
        if (entry.count > 0) types.push_back(entry.enemyType);
    }
    return types;
}

EnemyType WaveSystem::GetNextSpawnEnemyType() const {
    return GetRandom(GetRemainingEnemyTypes());
}

const WaveEnemyInfo* WaveSystem::CurrentEntry(EnemyType type) const {
    return GetCurrentWave() ? GetCurrentWave()->GetWaveEnemyInfo(type) : nullptr;
}

int WaveSystem::GetMaxActiveEnemyCountOfAType(EnemyType type) const {
    return CurrentEntry(type) ? CurrentEntry(type)->maxActiveCount : 0;
}

int WaveSystem::RemainingEnemyCountInAWaveByType(EnemyType type) const {
    return CurrentEntry(type) ? CurrentEntry(type)->count : 0;
}

// Changes the wave itself, which the queries here read. A SpawnEntry routine that has already read
// its count keeps to it, so this does not shorten its run.
void WaveSystem::ReduceEnemyCountInWave(EnemyType type) {
    if (!GetCurrentWave()) return;
    for (WaveEnemyInfo& entry : GetCurrentWave()->WaveEnemyInfos) {
        if (entry.enemyType == type) --entry.count;
    }
}

float WaveSystem::GetWaveStartInitialDelay() const {
    return GetCurrentWave() ? GetCurrentWave()->waveStartInitialDelay : 0;
}

float WaveSystem::GetEnemySpawningDelayInWave() const {
    return GetCurrentWave() ? GetCurrentWave()->perEnemySpawningDelay : 0;
}

}  // namespace duskline
