/*
 * Checks that what a zone asks for can spawn, reach the player and be beaten. CheckZone leads: it
 * looks at the zone as a whole, then passes it to the checks of waves, zombies, high areas, ground
 * and boss. They share no state and report through the zone or the object at fault, so one run can
 * show several faults of the same zone.
 */
#include "check-content/content_rule.h"
#include "core/world/zombie_in_world_spawner.h"
#include "core/zones/cover_entity.h"
#include "core/zones/high_area_in_sector.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/zombies/base_zombie_enemy.h"
#include "engine/physics/collider.h"

namespace duskline {
namespace {

// Metres within which the player's aim and the tank's missiles reach.
constexpr float enemyRange = 80;
constexpr float tankRange = 30;

// The message is built before the call even when the rule holds, so its arguments must be valid in
// both cases.
void Expect(const Zone& zone, bool holds, std::string_view fault) {
    if (!holds) zone.ReportFault(fault);
}

bool HasLowCover(const Zone& zone) {
    return std::ranges::any_of(zone.EnemyCoverEntities,
                               [](const auto& cover) { return cover->coverType == CoverType::Low; });
}

/// What the zone lacks for that type to spawn and act; empty when it lacks nothing.
std::string_view Lacks(const Zone& zone, EnemyType type) {
    using enum EnemyType;
    const ZonePlaces& places = zone.places;
    switch (type) {
        case HumanShooter:
        case HumanSmartShooter:
            return places.spawn.empty() || zone.EnemyCoverEntities.empty() ? "spawn points and a cover" : "";
        case HumanThrowerEnemy: return places.spawn.empty() || !HasLowCover(zone) ? "spawn points and a low cover" : "";
        case HumanSmartBruteShooterEnemy:
            return places.running.empty() || !HasLowCover(zone) ? "running points and a low cover" : "";
        case DroneBig:
        case DroneSmall: return places.drone.empty() ? "a drone path" : "";
        case ZombieFlyingCloseCombat:
            return places.running.empty() || places.drone.empty() ? "running points and a drone path" : "";
        case ZombieSelfDestruct: return places.exploder.empty() ? "exploder points" : "";
        case ZombieCloseCombat: return places.spawn.empty() || places.running.empty() ? "spawn and running points" : "";
        // A type without a case of its own is taken to need running points alone, so a new type
        // with other needs has to get a case.
        default: return places.running.empty() ? "running points" : "";
    }
}

/// How many of the entry can be walking between roaming points at once.
int Roamers(const WaveEnemyInfo& entry) {
    if (entry.enemyType == EnemyType::ZombieThrower) return entry.count;
    if (entry.enemyType != EnemyType::HumanBruteShooter) return 0;
    // A limit of 0 means none. With a count of 6, a limit of 2 gives 2 roamers and a limit of 0
    // gives 6.
    return entry.maxActiveCount > 0 ? std::min(entry.count, entry.maxActiveCount) : entry.count;
}

void CheckWave(const Zone& zone, const EnemyWave& wave) {
    const auto checkType = [&zone](EnemyType type) {
        Expect(zone, Lacks(zone, type).empty(), Format("{} needs {}", EnumName(type), Lacks(zone, type)));
    };
    // Summed over the wave's main entries, as if they all roam together; the extra enemies are
    // checked for their places but not counted here.
    int roamers = 0;
    for (const WaveEnemyInfo& entry : wave.WaveEnemyInfos) {
        checkType(entry.enemyType);
        roamers += Roamers(entry);
    }
    for (const ExtraWaveEnemyInfo& entry : wave.extraWaveEnemyInfo) checkType(entry.enemyType);
    // Strictly more, so that a point is free even when every roamer holds one: 3 roamers need at
    // least 4 points, while a wave without roamers needs none.
    Expect(zone, roamers == 0 || std::ssize(zone.places.roaming) > roamers, "needs more roaming points than roamers");
    Expect(zone, wave.nextWaveStartAtRemainingEnemyPercentage >= 0, "a negative threshold never starts the next wave");
}

bool HasWaitingZombies(const Zone& zone) {
    return zone.isDeathZombieAvailable || zone.zombieInWorldSpawner->GetEnemyCount() > 0;
}

void CheckZombies(const Zone& zone) {
    // Read as "if any wait, then the zone must be a zombie zone with waves"; a zone where none
    // wait passes at once.
    Expect(zone, !HasWaitingZombies(zone) || (zone.IsZombieZone() && !zone.waves.empty()),
           "lying and placed zombies wake only in a zombie zone with waves");
    for (const Ref<BaseZombieEnemy>& zombie : zone.zombieInWorldSpawner->allInWorldZombies) {
        if (!ZombieInWorldSpawner::CanBePlaced(zombie->enemyType)) zombie->ReportFault("this type cannot be placed");
    }
    // A distance of 0.5 or -1 is refused, 0 and 1 are accepted.
    Expect(zone, zone.WalkDistance == 0 || zone.WalkDistance >= 1, "WalkDistance must be 0, or at least 1");
}

void CheckHighAreas(const Zone& zone) {
    for (const HighAreaInfo& area : zone.HighAreaInfoLists) {
        const bool canSpawn = area.HighArea->IsActiveSelf() && !area.HighArea->coverEntities.empty();
        Expect(zone, canSpawn && area.EnemyCount > 0, "a high area must be active, with a cover and an enemy");
    }
}

void CheckBoss(const Zone& zone, const BaseBoss& boss) {
    Expect(zone, !boss.IsActiveSelf(), "its boss must start inactive");
    Expect(zone, !zone.bossName.empty(), "its boss needs a bossName");
    const float distance = Distance(boss.GetTransform()->Position(), zone.PlayerCover->GetTransform()->Position());
    // A boss 35 m from the player's cover is fine unless it is the HumanTank, which has to stand
    // within 30 m.
    Expect(zone, distance <= (boss.bossType == BossType::HumanTank ? tankRange : enemyRange),
           "its boss is out of range");
    if (boss.bossType != BossType::Summoner) return;
    // Together with the level rule that the summoner's zone is its level's only one, this leaves
    // the summoner's single wave as the level's only other source of enemies.
    Expect(zone, zone.waves.size() == 1 && !HasWaitingZombies(zone) && zone.HighAreaInfoLists.empty(),
           "the summoner needs exactly one wave, and no placed, lying or high-area enemies");
}

void CheckGround(const Zone& zone) {
    const Vec3 player = zone.PlayerCover->GetTransform()->Position();
    for (const Ref<CoverEntity>& cover : zone.GetAllInChildren<CoverEntity>(Search::IncludeInactive)) {
        Expect(zone, Distance(cover->GetTransform()->Position(), player) <= enemyRange, "a cover is out of range");
    }
    for (const Ref<Collider>& collider : zone.GetAllInChildren<Collider>(Search::IncludeInactive)) {
        // Ground that belongs to a high area may stay under the zone; the search upwards through
        // the parents finds it.
        if (collider->GetObject()->GetLayer() != Layer::Named("Ground") || collider->GetInParents<HighAreaInSector>())
            continue;
        collider->ReportFault("ground must not hang under a zone, which is destroyed once it is passed");
    }
}

void CheckZone(const Zone& zone) {
    // Placed or lying zombies do not count as enemies here, since CheckZombies lets them wait only
    // where there are waves.
    Expect(zone, !zone.waves.empty() || !zone.HighAreaInfoLists.empty() || zone.isBossAvailable,
           "has no enemy, and can never be cleared");
    Expect(zone, static_cast<bool>(zone.playerHitPositionController), "has no melee slots");
    for (const auto& wave : zone.waves) CheckWave(zone, *wave);
    CheckZombies(zone);
    CheckHighAreas(zone);
    CheckGround(zone);
    // The flag guards the dereference: FindBoss is asked only in a zone that claims a boss.
    if (zone.isBossAvailable) CheckBoss(zone, *zone.FindBoss());
}

const ContentRule zones([](const std::string& name, Ref<SceneObject> root) {
    if (!name.starts_with("scenes/")) return;
    for (const Ref<Zone>& zone : root->GetAllInChildren<Zone>(Search::IncludeInactive)) CheckZone(*zone);
});

}  // namespace
}  // namespace duskline
