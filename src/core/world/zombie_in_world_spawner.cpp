/*
 * Gathers the zombies among its children on loading and, on the first activation, passes them to
 * EnemyManager as existing bodies, without a spawn point.
 */
#include "core/world/zombie_in_world_spawner.h"

#include "enemies/enemy_core.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {

REGISTER_COMPONENT(ZombieInWorldSpawner);

void ZombieInWorldSpawner::OnLoaded() {
    // Looks at direct children only, and skips those without a BaseZombieEnemy.
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const auto zombie = child->Get<BaseZombieEnemy>()) allInWorldZombies.push_back(zombie);
    }
}

bool ZombieInWorldSpawner::CanBePlaced(EnemyType type) {
    using enum EnemyType;
    return type == ZombieCloseCombat || type == ZombieSelfDestruct || type == ZombieBruteCloseCombat ||
           type == ZombieSmartCloseCombat;
}

void ZombieInWorldSpawner::ActivateAllZombies() {
    // WaveSystem::StartWave calls this with each wave of a zombie zone; without the flag the same
    // bodies would be spawned again.
    if (std::exchange(activated, true)) return;
    for (const Ref<BaseZombieEnemy>& zombie : allInWorldZombies) {
        // This type needs a gait, which comes from the placed zombie and not from the wave's
        // counts.
        if (zombie->enemyType == EnemyType::ZombieCloseCombat) {
            EnemyManager::instance->SpawnCloseCombatZombieEnemy(zombie, zombie->placedInWorldMovementType);
        } else if (CanBePlaced(zombie->enemyType)) {
            EnemyManager::instance->SpawnEnemy(zombie);
        }
    }
}

}  // namespace duskline
