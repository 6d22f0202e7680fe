/*
 * Walks through the real campaign, loading each level in turn to check its layout and not its
 * fights. The first test asks the navigation for a way from the player's place to the covers and
 * spawn points of every zone. The second notes which set lies under the opening zone and under a
 * final boss zone, so that no two levels share an opener and no two bosses an arena.
 */
#include "combat/player/player_spawner.h"
#include "core/progression/level_progression_manager.h"
#include "core/world/level_set.h"
#include "core/zones/cover_entity.h"
#include "core/zones/high_area_in_sector.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using CampaignTest = GameTest;

/// Metres within which a body counts as having arrived.
constexpr float arrival = 0.4f;

void ExpectWay(Vec3 from, Ref<Transform> to) {
    const Vec3 goal = to->Position();
    // The arrival distance allows for goals that lie slightly off the walkable ground. On failure
    // the message gives both ends of the way, so that the point can be found in the level.
    EXPECT_TRUE(Navigation::CanWalk(from, goal, arrival))
        << Format("no way from ({}, {}) to {} at ({}, {})", from.x, from.z, to->Name(), goal.x, goal.z);
}

void ExpectWaysInZone(const Zone& zone) {
    // The player fights a zone from this cover, so ways are measured from it.
    const Vec3 player = zone.PlayerCover->CoverPoint->Position();
    for (const Ref<CoverEntity>& cover : zone.EnemyCoverEntities) ExpectWay(player, cover->CoverPoint);
    // The loop runs over copies of the four pools, which the braces can hold together because they
    // share one type.
    for (const auto& pool : {zone.EnemySpawnPoints, zone.runningEnemySpawnPoints, zone.exploderSpawnPointInfos,
                             zone.deathZombiesSpawnPoints}) {
        for (const auto& point : pool) ExpectWay(player, point->spawningPoint);
    }
    for (const HighAreaInfo& area : zone.HighAreaInfoLists) {
        for (const Placement& place : area.HighArea->spawnPlaces) {
            // Spawn places are stored relative to their high area and have to be turned into world
            // positions first. The way is then checked from there to the area's own covers and not
            // from the player's cover, so a platform need not be joined to the ground.
            const Vec3 spawn = area.HighArea->GetTransform()->ToWorld(place.position);
            for (const Ref<CoverEntity>& cover : area.HighArea->coverEntities) ExpectWay(spawn, cover->CoverPoint);
        }
    }
}

TEST_F(CampaignTest, EveryCoverAndSpawnPointCanBeReached) {
    StartGame();
    for (int index = 0; index < Game().levelProgressionManager->totalLevelCount(); ++index) {
        LoadLevel(index);
        // The starting point moves along with the player: from the spawner to the first zone's
        // cover, then from cover to cover, across sector borders too. One gap between two zones is
        // therefore reported where it occurs.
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

// The set laid out under a zone: it stands at the zone's origin, beside the entrance of a first zone.
std::string SetUnder(const Zone& zone) {
    const Vec3 origin = zone.GetTransform()->Position();
    for (const Ref<LevelSet>& set : Scenes::FindAll<LevelSet>(Search::IncludeInactive)) {
        const std::string& name = set->Name();
        // An entrance can stand at the same origin as the first zone's set, so it is left out by
        // name. A centimetre of tolerance takes up rounding in the positions.
        if (name != "Entrance" && Length(set->GetTransform()->Position() - origin) < 0.01f) return name;
    }
    return "";
}

TEST_F(CampaignTest, EveryLevelOpensAndEveryBossFightsOnASetOfItsOwn) {
    StartGame();
    // Openers and arenas are kept apart, so a boss may fight on a set that another level opens on.
    std::map<std::string, int> openers, arenas;
    for (int index = 0; index < Game().levelProgressionManager->totalLevelCount(); ++index) {
        LoadLevel(index);
        const std::vector<Ref<Zone>>& zones = SectorManager::Instance->allSectors.front()->ZoneList;
        const std::string opener = SetUnder(*zones.front());
        EXPECT_NE(opener, "") << Format("level {} has no set under its first zone", index + 1);
        // When the name is already present, emplace keeps the old entry and returns it, which lets
        // the message name the earlier level too.
        const auto [first, isNew] = openers.emplace(opener, index + 1);
        EXPECT_TRUE(isNew) << Format("levels {} and {} both open on {}", first->second, index + 1, opener);
        const Ref<Sector>& last = SectorManager::Instance->allSectors.back();
        const Zone& finale = *last->ZoneList.back();
        // A level whose last zone has no boss takes no part in the arena check.
        if (finale.bossName.empty()) continue;
        const auto [earlier, isOwn] = arenas.emplace(SetUnder(finale), index + 1);
        EXPECT_TRUE(isOwn) << Format("the bosses of levels {} and {} both fight on {}", earlier->second, index + 1,
                                     earlier->first);
    }
}

}  // namespace
}  // namespace duskline
