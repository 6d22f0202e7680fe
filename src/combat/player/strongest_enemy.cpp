/*
 * Picks one target from the current zone, with both a body and a point to shoot at. A boss zone
 * considers its boss alone, so a dead or absent boss gives an empty target even if other enemies
 * live; elsewhere three enemy lists are compared by health.
 */
#include "combat/player/strongest_enemy.h"

#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {
namespace {

// The fallback serves when the head hit box is missing or switched off.
EnemyTarget TargetOf(const Component& actor, Ref<Transform> fallback) {
    const Ref<Transform> head = actor.GetTransform()->Find("HeadHitBox");
    return {actor.GetTransform(), head && head->IsActive() ? head : fallback};
}

}  // namespace

EnemyTarget FindStrongestEnemy() {
    const Ref<Zone> zone = SectorManager::CurrentZone();
    if (zone->isBossAvailable) {
        return zone->boss && !zone->boss->isDead ? TargetOf(*zone->boss, zone->boss->GetTransform()) : EnemyTarget();
    }
    Ref<EnemyCore> strongest;
    const auto consider = [&](const auto& enemies) {
        for (const auto& enemy : enemies) {
            if (!enemy || enemy->isDead || enemy->enemyState != EnemyState::Active) continue;
            // Strictly greater, so with healths of 50, 80 and 80 the second enemy is kept.
            if (!strongest || enemy->health > strongest->health) strongest = enemy;
        }
    };
    consider(EnemyManager::instance->spawnedEnemies);
    consider(EnemyManager::instance->highAreaSpawnedEnemies);
    consider(EnemyManager::instance->spawnedDeathEnemies);
    return strongest ? TargetOf(*strongest, strongest->CenterTransform) : EnemyTarget();
}

}  // namespace duskline
