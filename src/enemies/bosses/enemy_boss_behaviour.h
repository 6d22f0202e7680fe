/*
 * Defines the numbers that each boss type fights by, and the record that carries them with its
 * type, health and level. A record holds a block for every type, and its bossType says which one
 * counts. Most numbers come from content, while others are filled in afterwards through the
 * setters and Setup.
 */
#pragma once

#include "enemies/bosses/boss_type.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/engine.h"

namespace duskline {

// What each boss is tuned by, in seconds and metres a second.

struct TankBossBehaviour : BaseEnemyBehaviour {
    float movementDuration = 0;
    float perAttackDelay = 0;
    float missileSpeed = 0;
    float missileHealth = 0;
    // Not read by Describe; it arrives through SetMissileDestroyDamage.
    float tankDamageOnMissileDestroy = 0;

    void Describe(Fields& fields);
    // Lets code that holds only a BaseEnemyBehaviour set this without knowing the boss type. The
    // helicopter's block does the same with its own field.
    void SetMissileDestroyDamage(float damage) override { tankDamageOnMissileDestroy = damage; }
};

struct HelicopterBossBehaviour : BaseEnemyBehaviour {
    float startDuration = 0;
    float movementDuration = 0;
    float bulletShootActivateTime = 0;
    float bulletShootDeactivateTime = 0;
    float perBulletAttackDelay = 0;
    float bulletSpeed = 0;
    float perMissileAttackDelay = 0;
    // The one number in this block that content may omit, hence a default that is not zero.
    float perMissileDamage = 100;
    float missileSpeed = 0;
    float missileHealth = 0;
    // What the helicopter itself loses when one of its missiles is destroyed. Like the tank's, it
    // is not read by Describe.
    float helicopterDamageOnMissileDestroy = 0;

    void Describe(Fields& fields);
    void SetMissileDestroyDamage(float damage) override { helicopterDamageOnMissileDestroy = damage; }
};

struct BurnerBossBehaviour : BaseEnemyBehaviour {
    float attackDelay = 0;
    float fireDelay = 0;
    float fireDuration = 0;

    void Describe(Fields& fields);
};

struct JetPackBossBehaviour : BaseEnemyBehaviour {
    float attackOnTime = 0;
    float attackPauseTime = 0;
    float fireDelay = 0;
    // Zero holds only until content is read, which demands at least 2. The jetpack boss refills
    // its gun to this number after every burst.
    int bulletCount = 0;

    void Describe(Fields& fields);
};

struct CybernaticBeastBossBehaviour : BaseEnemyBehaviour {
    float idleTime = 0;
    float fireDelay = 0;
    float attackOnTime = 0;

    void Describe(Fields& fields);
};

struct SummonerBossBehaviour : BaseEnemyBehaviour {
    float idleTime = 0;
    float minIdleTime = 0;
    int healthDamageOnZombieKilled = 0;

    void Describe(Fields& fields);
};

// Takes the common drone numbers from its base, whose Describe runs before its own field is read.
// DroneBehaviour has to remain a BaseEnemyBehaviour, or BaseBehaviour could not return this block.
struct DroneBossBehaviour : DroneBehaviour {
    float idleDuration = 0;

    void Describe(Fields& fields);
};

/// One boss type's numbers. Only the block of its own type is used; in content that block is called `tuning`.
struct EnemyBossBehaviour {
    BossType bossType = BossType::HumanTank;
    float onHeadShootDamageMultiply = 1;

    // Written by the difficulty module.
    float health = 0;
    int level = 0;

    // All are plain members, so copying a record copies its tuning too, and a change to the copy
    // leaves the source as it was.
    TankBossBehaviour tankBossBehaviour;
    HelicopterBossBehaviour helicopterBossBehaviour;
    BurnerBossBehaviour burnerBossBehaviour;
    JetPackBossBehaviour jetPackBossBehaviour;
    CybernaticBeastBossBehaviour cybernaticBeastBossBehaviour;
    SummonerBossBehaviour summonerBossBehaviour;
    DroneBossBehaviour droneBossBehaviour;

    void Describe(Fields& fields);
    /// The block of its own type.
    BaseEnemyBehaviour* BaseBehaviour();
    bool IsHumanEntityBoss() const { return bossType == BossType::HumanBurner || bossType == BossType::HumanJetPack; }
    // BaseBehaviour is used unchecked here, so bossType must be one of the listed types.
    void Setup(float scaledHealth, float damage, float fireAccuracy);
};

/// The tuning of every boss, before a level scales it.
struct BossStats {
    std::vector<EnemyBossBehaviour> enemyBossBehaviours;

    void Describe(Fields& fields) { fields.Required("enemyBossBehaviours", enemyBossBehaviours); }
};

}  // namespace duskline
