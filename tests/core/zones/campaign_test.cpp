#include "combat/player/player_spawner.h"
#include "core/progression/level_progression_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/high_area_in_sector.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/navigation/navigation.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using CampaignTest = GameTest;

/// Metres within which a body counts as having arrived.
constexpr float arrival = 0.4f;

void ExpectWay(Vec3 from, Ref<Transform> to) {
    const Vec3 goal = to->Position();
    EXPECT_TRUE(Navigation::CanWalk(from, goal, arrival))
        << Format("no way from ({}, {}) to {} at ({}, {})", from.x, from.z, to->Name(), goal.x, goal.z);
}

void ExpectWaysInZone(const Zone& zone) {
    const Vec3 player = zone.PlayerCover->CoverPoint->Position();
    for (const Ref<CoverEntity>& cover : zone.EnemyCoverEntities) ExpectWay(player, cover->CoverPoint);
    for (const auto& pool : {zone.EnemySpawnPoints, zone.runningEnemySpawnPoints, zone.exploderSpawnPointInfos,
                             zone.deathZombiesSpawnPoints}) {
        for (const auto& point : pool) ExpectWay(player, point->spawningPoint);
    }
    for (const HighAreaInfo& area : zone.HighAreaInfoLists) {
        for (const Placement& place : area.HighArea->spawnPlaces) {
            const Vec3 spawn = area.HighArea->GetTransform()->ToWorld(place.position);
            for (const Ref<CoverEntity>& cover : area.HighArea->coverEntities) ExpectWay(spawn, cover->CoverPoint);
        }
    }
}

TEST_F(CampaignTest, EveryCoverAndSpawnPointCanBeReached) {
    StartGame();
    for (int index = 0; index < Game().levelProgressionManager->totalLevelCount(); ++index) {
        LoadLevel(index);
        Vec3 player = PlayerSpawner::Instance->GetTransform()->Position();
        for (const Ref<Sector>& sector : SectorManager::Instance->allSectors) {
            for (const Ref<Zone>& zone : sector->ZoneList) {
                SCOPED_TRACE(Format("level {}, zone at line {}", index + 1, zone->GetObject()->Source().line));
                ExpectWay(player, zone->PlayerCover->CoverPoint);
                ExpectWaysInZone(*zone);
                player = zone->PlayerCover->CoverPoint->Position();
            }
        }
    }
}

}  // namespace
}  // namespace duskline
