#pragma once

namespace duskline {

enum class EnemyType {
    None,
    HumanShooter,
    HumanSmartShooter,
    HumanThrowerEnemy,
    HumanCloseCombatEnemy,
    DroneBig,
    HumanBruteShooter,
    DroneSmall,
    ZombieCloseCombat,
    ZombieSelfDestruct,
    ZombieBruteCloseCombat,
    ZombieSmartCloseCombat,
    ZombieThrower,
    ZombieFlyingCloseCombat,
    HumanSmartBruteShooterEnemy,
    HybridZombie,
};

enum class EnemyCategoryType { Human, Zombie, Mechanical };

enum class EnemyState { Idle, Active };

/// How a zombie enters: on its feet, lying as if dead until woken, or crawling.
enum class EnemySpawningType { Normal, DeathAtStart, CrawlingAtStart };

/// The types that no wave caps. The hybrid zombie is not among them.
constexpr bool IsZombieEnemy(EnemyType type) {
    return type >= EnemyType::ZombieCloseCombat && type <= EnemyType::ZombieFlyingCloseCombat;
}

}  // namespace duskline
