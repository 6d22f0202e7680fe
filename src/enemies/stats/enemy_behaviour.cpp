/*
 * Ties each enemy type to its own block of tuning numbers, reads and checks that block from
 * content, and later writes the difficulty numbers into it. VisitOwnBlock alone maps enemyType to
 * a member, and both EnemyBehaviour::Describe and BaseBehaviour go through it, so enemyType has to
 * be known before either can find the block. Setup reaches the same block through BaseBehaviour
 * for damage and accuracy, while health goes on the record itself.
 */
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

/// Calls `visit` with the block of the record's own type, if it has one.
template <class Visitor>
void VisitOwnBlock(EnemyBehaviour& record, Visitor visit) {
    // There is no default case: a type without a case here would have no block read from content
    // and no damage written by Setup, with no error at run time. A visitor has to accept every
    // block type, because all the cases are compiled whatever the type turns out to be.
    switch (record.enemyType) {
        case EnemyType::None: return;
        case EnemyType::HumanShooter: return visit(record.shooterEnemyBehaviour);
        case EnemyType::HumanSmartShooter: return visit(record.smartShooterEnemyBehaviour);
        case EnemyType::HumanThrowerEnemy: return visit(record.humanThrowerEnemyBehaviour);
        case EnemyType::HumanCloseCombatEnemy: return visit(record.humanCloseCombatEnemyBehaviour);
        case EnemyType::DroneBig: return visit(record.bigDroneBehaviour);
        case EnemyType::HumanBruteShooter: return visit(record.bruteShooterEnemyBehaviour);
        case EnemyType::DroneSmall: return visit(record.smallDroneBehaviour);
        case EnemyType::ZombieCloseCombat: return visit(record.zombieCloseCombatEnemyBehaviour);
        case EnemyType::ZombieSelfDestruct: return visit(record.zombieSelfDestructEnemyBehaviour);
        case EnemyType::ZombieBruteCloseCombat: return visit(record.zombieBruteCloseCombatEnemyBehaviour);
        case EnemyType::ZombieSmartCloseCombat: return visit(record.zombieSmartCloseCombatEnemyBehaviour);
        case EnemyType::ZombieThrower: return visit(record.zombieThrowerEnemyBehaviour);
        case EnemyType::ZombieFlyingCloseCombat: return visit(record.zombieFlyingCloseCombatEnemyBehaviour);
        case EnemyType::HumanSmartBruteShooterEnemy: return visit(record.smartBruteShooterEnemyBehaviour);
        case EnemyType::HybridZombie: return visit(record.zombieHybridEnemyBehaviour);
    }
}

}  // namespace

void ShooterEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("bulletCount", bulletCount);
    // Checked after the read, because until then bulletCount holds its default of 0, which would
    // fail. A count of 1 is reported, 2 passes.
    fields.Expect(bulletCount >= 2, "bulletCount", "must be at least 2");
    fields.Required("fireDelay", fireDelay);
    fields.Required("shootingDelay", shootingDelay);
}

void SmartShooterEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("shootingStartDelay", shootingStartDelay);
    fields.Required("bulletCount", bulletCount);
    fields.Expect(bulletCount >= 2, "bulletCount", "must be at least 2");
    fields.Required("fireDelay", fireDelay);
}

void HumanThrowerEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("inCoverTime", inCoverTime);
    fields.Required("outCoverTime", outCoverTime);
}

void HumanCloseCombatEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("perSlashDelayTime", perSlashDelayTime);
}

void DroneBehaviour::Describe(Fields& fields) {
    fields.Required("movementDuration", movementDuration);
    fields.Required("attackDelay", attackDelay);
    fields.Required("bulletSpeed", bulletSpeed);
    // Both bounds are strict, so 0 is reported and 0.1 passes.
    fields.Expect(movementDuration > 0, "movementDuration", "must be above 0");
    fields.Expect(attackDelay > 0, "attackDelay", "must be above 0");
}

void BruteShooterEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("bulletCount", bulletCount);
    fields.Expect(bulletCount >= 2, "bulletCount", "must be at least 2");
    fields.Required("attackOnTime", attackOnTime);
    fields.Required("attackPauseTime", attackPauseTime);
    fields.Required("fireDelay", fireDelay);
}

void SmartBruteShooterEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("bulletCount", bulletCount);
    fields.Expect(bulletCount >= 2, "bulletCount", "must be at least 2");
    fields.Required("attackOnTime", attackOnTime);
    fields.Required("onCoverTime", onCoverTime);
    fields.Required("unHideTime", unHideTime);
    fields.Required("fireDelay", fireDelay);
}

void ZombieCloseCombatEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("attackDelay", attackDelay);
    // The speeds may be left out, and then keep the 1 that the struct starts them with.
    fields.Optional("walkSpeed", walkSpeed);
    fields.Optional("fastWalkSpeed", fastWalkSpeed);
}

void ZombieMeleeBehaviour::Describe(Fields& fields) {
    fields.Required("attackDelay", attackDelay);
}

void ZombieThrowerEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("idleTimeAfterThrow", idleTimeAfterThrow);
}

void ZombieFlyingCloseCombatEnemyBehaviour::Describe(Fields& fields) {
    fields.Required("idleDuration", idleDuration);
    fields.Required("movementDuration", movementDuration);
    fields.Required("roamingDuration", roamingDuration);
}

void EnemyBehaviour::Describe(Fields& fields) {
    // Comes first, because CanCarryArmor and VisitOwnBlock below both read it.
    fields.Required("enemyType", enemyType);
    fields.Optional("hasBodyArmor", hasBodyArmor);
    fields.Optional("hasHeadArmor", hasHeadArmor);
    // Passes if the type may wear armour or neither flag is set. A HumanSmartShooter with
    // hasHeadArmor fails, and the fault is reported under enemyType, not under the flag.
    fields.Expect(CanCarryArmor() || !(hasBodyArmor || hasHeadArmor), "enemyType", "cannot carry armour");
    VisitOwnBlock(*this, [&]<class Block>(Block& block) {
        // The self-destruct zombie's block is a bare BaseEnemyBehaviour without a Describe, so the
        // test is made at compile time and such a type needs no `tuning` in content.
        if constexpr (Described<Block>) fields.Required("tuning", block);
    });
}

BaseEnemyBehaviour* EnemyBehaviour::BaseBehaviour() {
    BaseEnemyBehaviour* own = nullptr;
    // Taking the base by reference lets one lambda serve every block. The pointer leads into this
    // record, so it must not outlive the record, and it stays the right block only while enemyType
    // is unchanged.
    VisitOwnBlock(*this, [&](BaseEnemyBehaviour& block) { own = &block; });
    return own;
}

void EnemyBehaviour::Setup(float health, int headHealth, float damage, float fireAccuracy) {
    // Null for a record of type None: damage and accuracy are then dropped, but the health below
    // is still written.
    if (BaseEnemyBehaviour* own = BaseBehaviour()) {
        own->SetDamage(damage);
        own->SetFireAccuracy(fireAccuracy);
    }
    enemyHealth = health;
    enemyHeadHealth = headHealth;
}

bool EnemyBehaviour::CanCarryArmor() const {
    // Describe rejects armour flags on any type not listed here, so a new armoured type has to be
    // added before content can use it.
    return enemyType == EnemyType::HumanShooter || enemyType == EnemyType::HumanThrowerEnemy ||
           enemyType == EnemyType::HumanCloseCombatEnemy;
}

}  // namespace duskline
