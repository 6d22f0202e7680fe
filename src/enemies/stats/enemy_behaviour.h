/*
 * Holds the tuning numbers of the enemy types, one struct for each way of fighting, and the record
 * that carries them. A record has a block for every type side by side, and enemyType decides which
 * one counts. Content fills that block through Describe, then Setup adds damage, accuracy and
 * health for the level. The base fields such as Damage are not read by any Describe here, so
 * content cannot set them through these blocks.
 */
#pragma once

#include "enemies/enemy_type.h"
#include "enemies/stats/base_enemy_behaviour.h"
#include "engine/engine.h"

namespace duskline {

// What each type is tuned by, in seconds and metres a second.

struct ShooterEnemyBehaviour : BaseEnemyBehaviour {
    // At least 2, or Describe reports it; the starting 0 is not a valid value.
    int bulletCount = 0;
    float fireDelay = 0;
    float shootingDelay = 0;

    void Describe(Fields& fields);
};

struct SmartShooterEnemyBehaviour : BaseEnemyBehaviour {
    float shootingStartDelay = 0;
    // Held to the same minimum of 2 as the plain shooter's.
    int bulletCount = 0;
    float fireDelay = 0;

    void Describe(Fields& fields);
};

struct HumanThrowerEnemyBehaviour : BaseEnemyBehaviour {
    float inCoverTime = 0;
    float outCoverTime = 0;

    void Describe(Fields& fields);
};

struct HumanCloseCombatEnemyBehaviour : BaseEnemyBehaviour {
    float perSlashDelayTime = 0;

    void Describe(Fields& fields);
};

struct DroneBehaviour : BaseEnemyBehaviour {
    // Must be above 0, like attackDelay; bulletSpeed is only required to be present.
    float movementDuration = 0;
    float attackDelay = 0;
    float bulletSpeed = 0;

    void Describe(Fields& fields);
};

struct BruteShooterEnemyBehaviour : BaseEnemyBehaviour {
    int bulletCount = 0;
    float attackOnTime = 0;
    float attackPauseTime = 0;
    float fireDelay = 0;

    void Describe(Fields& fields);
};

struct SmartBruteShooterEnemyBehaviour : BaseEnemyBehaviour {
    int bulletCount = 0;
    float attackOnTime = 0;
    float onCoverTime = 0;
    float unHideTime = 0;
    float fireDelay = 0;

    void Describe(Fields& fields);
};

struct ZombieCloseCombatEnemyBehaviour : BaseEnemyBehaviour {
    float attackDelay = 0;
    // Both speeds are optional in content, so unlike the other numbers they start at 1 and not at
    // 0.
    float walkSpeed = 1;
    float fastWalkSpeed = 1;

    void Describe(Fields& fields);
};

struct ZombieMeleeBehaviour : BaseEnemyBehaviour {
    float attackDelay = 0;

    void Describe(Fields& fields);
};

struct ZombieThrowerEnemyBehaviour : BaseEnemyBehaviour {
    float idleTimeAfterThrow = 0;

    void Describe(Fields& fields);
};

struct ZombieFlyingCloseCombatEnemyBehaviour : BaseEnemyBehaviour {
    float idleDuration = 0;
    float movementDuration = 0;
    float roamingDuration = 0;

    void Describe(Fields& fields);
};

using BigDroneBehaviour = DroneBehaviour;
using SmallDroneBehaviour = DroneBehaviour;
using ZombieSelfDestructEnemyBehaviour = BaseEnemyBehaviour;
using ZombieBruteCloseCombatEnemyBehaviour = ZombieMeleeBehaviour;
using ZombieSmartCloseCombatEnemyBehaviour = ZombieMeleeBehaviour;
using ZombieHybridEnemyBehaviour = ZombieMeleeBehaviour;

/// One enemy type's numbers. Only the block of its own type is used; in content that block is called `tuning`.
struct EnemyBehaviour {
    // Picks the block that Describe fills and BaseBehaviour returns. Changing it on a filled
    // record leads to another block, which may still hold its defaults.
    EnemyType enemyType = EnemyType::None;
    // Either armour flag is accepted only on a type for which CanCarryArmor is true.
    bool hasBodyArmor = false;
    bool hasHeadArmor = false;

    // Written by the difficulty module.
    float enemyHealth = 0;
    int enemyHeadHealth = 0;
    // Setup does not touch this one; it writes only the two healths here and the damage and
    // accuracy in the block.
    int level = 0;

    // The blocks are separate members and not a union, so those of the other types just keep their
    // defaults, and copying a record copies them all.
    ShooterEnemyBehaviour shooterEnemyBehaviour;
    SmartShooterEnemyBehaviour smartShooterEnemyBehaviour;
    HumanThrowerEnemyBehaviour humanThrowerEnemyBehaviour;
    HumanCloseCombatEnemyBehaviour humanCloseCombatEnemyBehaviour;
    // The two drones share a struct but not a block: numbers read for a big drone never reach
    // smallDroneBehaviour.
    BigDroneBehaviour bigDroneBehaviour;
    SmallDroneBehaviour smallDroneBehaviour;
    BruteShooterEnemyBehaviour bruteShooterEnemyBehaviour;
    SmartBruteShooterEnemyBehaviour smartBruteShooterEnemyBehaviour;
    ZombieCloseCombatEnemyBehaviour zombieCloseCombatEnemyBehaviour;
    // Has no numbers beyond the base ones, so content gives it no `tuning`.
    ZombieSelfDestructEnemyBehaviour zombieSelfDestructEnemyBehaviour;
    ZombieBruteCloseCombatEnemyBehaviour zombieBruteCloseCombatEnemyBehaviour;
    ZombieSmartCloseCombatEnemyBehaviour zombieSmartCloseCombatEnemyBehaviour;
    ZombieThrowerEnemyBehaviour zombieThrowerEnemyBehaviour;
    ZombieFlyingCloseCombatEnemyBehaviour zombieFlyingCloseCombatEnemyBehaviour;
    ZombieHybridEnemyBehaviour zombieHybridEnemyBehaviour;

    void Describe(Fields& fields);
    /// The block of its own type; null for None.
    BaseEnemyBehaviour* BaseBehaviour();
    // Needs enemyType to be set first, since damage and accuracy go into the block it picks.
    void Setup(float health, int headHealth, float damage, float fireAccuracy);
    bool CanCarryArmor() const;
};

/// The tuning of every enemy type, before a level scales it.
struct EnemyStats {
    // Held by value, so a pointer got from BaseBehaviour on an entry is lost when the vector
    // grows.
    std::vector<EnemyBehaviour> enemyBehaviours;

    void Describe(Fields& fields) { fields.Required("enemyBehaviours", enemyBehaviours); }
};

}  // namespace duskline
