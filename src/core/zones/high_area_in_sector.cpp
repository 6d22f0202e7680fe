/*
 * Sends a given number of riflemen into a raised area, one at a time. InIt starts a routine that
 * waits until a spawn point and a cover are both free, takes one of each, waits the spawning delay
 * and hands the pair to the enemy manager. When either kind runs out, the routine pauses and tries
 * again later.
 */
#include "core/zones/high_area_in_sector.h"

#include "core/waves/wave_manager.h"
#include "core/zones/cover_entity.h"
#include "enemies/enemy_manager.h"

namespace duskline {

REGISTER_COMPONENT(HighAreaInSector);

void HighAreaInSector::Describe(Fields& fields) {
    fields.Required("enemySpawnPoints", spawnPlaces);
    fields.Optional("enemySpawningDelay", enemySpawningDelay);
}

void HighAreaInSector::OnLoaded() {
    coverEntities = GetAllInChildren<CoverEntity>(Search::IncludeInactive);
}

void HighAreaInSector::OnCreate() {
    enemySpawnPoints = MakePoints<SpawningPointInfo>(spawnPlaces, "SpawnPoint", GetTransform());
}

void HighAreaInSector::InIt(int highAreaEnemyCount) {
    StartRoutine(SpawnEnemies(highAreaEnemyCount));
}

Routine HighAreaInSector::SpawnEnemies(int count) {
    for (int i = 0; i < count; ++i) {
        while (!HasRoom()) co_await Seconds(spawnRetrySeconds);
        // HasRoom has just seen both kinds free and nothing is awaited in between, so neither take
        // should come back empty. Both are held through the delay, so nobody else can claim them
        // meanwhile.
        const std::shared_ptr<SpawningPointInfo> point = GetRandomSpawnPointInfo();
        const Ref<CoverEntity> cover = GetEmptyCoverEntity();
        co_await Seconds(enemySpawningDelay);
        EnemyManager::instance->HighAreaSpawnEnemy(EnemyType::HumanShooter, point, cover);
    }
}

Ref<CoverEntity> HighAreaInSector::GetEmptyCoverEntity() {
    const auto cover = std::ranges::find_if(coverEntities, &CoverEntity::IsFree);
    if (cover == coverEntities.end()) return nullptr;
    (*cover)->ChangeCoverState(CoverState::InUse);
    return *cover;
}

std::vector<Vec3> HighAreaInSector::Places() const {
    std::vector<Vec3> places;
    for (const auto& point : enemySpawnPoints) places.push_back(point->spawningPoint->Position());
    for (const Ref<CoverEntity>& cover : coverEntities) places.push_back(cover->GetTransform()->Position());
    return places;
}

bool HighAreaInSector::HasRoom() const {
    return std::ranges::any_of(enemySpawnPoints, &SpawningPointInfo::IsFree) &&
           std::ranges::any_of(coverEntities, &CoverEntity::IsFree);
}

}  // namespace duskline
