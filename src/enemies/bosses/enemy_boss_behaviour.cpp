/*
 * Reads the boss records from content and gives access to the one tuning block that a record's
 * type selects. Both the reading and the later scaling find that block through the same switch, so
 * the type and its block cannot drift apart between them. The type therefore has to be known
 * before anything touches the block.
 */
#include "enemies/bosses/enemy_boss_behaviour.h"

namespace duskline {
namespace {

// A template because the blocks differ in type: the reader needs the concrete one to reach its own
// Describe, while BaseBehaviour takes them all by their base. A value outside the enum visits
// nothing.
template <class Visitor>
void VisitOwnBlock(EnemyBossBehaviour& record, Visitor visit) {
    switch (record.bossType) {
        case BossType::HumanTank: return visit(record.tankBossBehaviour);
        case BossType::HumanHelicopter: return visit(record.helicopterBossBehaviour);
        case BossType::HumanBurner: return visit(record.burnerBossBehaviour);
        case BossType::HumanJetPack: return visit(record.jetPackBossBehaviour);
        case BossType::CybernaticBeast: return visit(record.cybernaticBeastBossBehaviour);
        case BossType::Summoner: return visit(record.summonerBossBehaviour);
        case BossType::Drone: return visit(record.droneBossBehaviour);
    }
}

}  // namespace

void TankBossBehaviour::Describe(Fields& fields) {
    fields.Required("movementDuration", movementDuration);
    fields.Required("perAttackDelay", perAttackDelay);
    fields.Required("missileSpeed", missileSpeed);
    fields.Required("missileHealth", missileHealth);
}

void HelicopterBossBehaviour::Describe(Fields& fields) {
    fields.Required("startDuration", startDuration);
    fields.Required("movementDuration", movementDuration);
    fields.Required("bulletShootActivateTime", bulletShootActivateTime);
    fields.Required("bulletShootDeactivateTime", bulletShootDeactivateTime);
    fields.Required("perBulletAttackDelay", perBulletAttackDelay);
    fields.Required("bulletSpeed", bulletSpeed);
    fields.Required("perMissileAttackDelay", perMissileAttackDelay);
    // When content leaves this out, the default of 100 from the struct stays.
    fields.Optional("perMissileDamage", perMissileDamage);
    fields.Required("missileSpeed", missileSpeed);
    fields.Required("missileHealth", missileHealth);
}

void BurnerBossBehaviour::Describe(Fields& fields) {
    fields.Required("attackDelay", attackDelay);
    fields.Required("fireDelay", fireDelay);
    fields.Required("fireDuration", fireDuration);
}

void JetPackBossBehaviour::Describe(Fields& fields) {
    fields.Required("attackOnTime", attackOnTime);
    fields.Required("attackPauseTime", attackPauseTime);
    fields.Required("fireDelay", fireDelay);
    fields.Required("bulletCount", bulletCount);
    // Checked after the read above, as it tests the value just loaded: 1 is reported, 2 passes.
    fields.Expect(bulletCount >= 2, "bulletCount", "must be at least 2");
}

void CybernaticBeastBossBehaviour::Describe(Fields& fields) {
    fields.Required("idleTime", idleTime);
    fields.Required("fireDelay", fireDelay);
    fields.Required("attackOnTime", attackOnTime);
}

void SummonerBossBehaviour::Describe(Fields& fields) {
    fields.Required("idleTime", idleTime);
    fields.Required("minIdleTime", minIdleTime);
    fields.Required("healthDamageOnZombieKilled", healthDamageOnZombieKilled);
}

void DroneBossBehaviour::Describe(Fields& fields) {
    DroneBehaviour::Describe(fields);
    fields.Required("idleDuration", idleDuration);
}

void EnemyBossBehaviour::Describe(Fields& fields) {
    // Must be read first, since it picks the block below. A record of type Drone reads `tuning`
    // into droneBossBehaviour and leaves the other six blocks at their defaults.
    fields.Required("bossType", bossType);
    fields.Optional("onHeadShootDamageMultiply", onHeadShootDamageMultiply);
    VisitOwnBlock(*this, [&](auto& block) { fields.Required("tuning", block); });
}

BaseEnemyBehaviour* EnemyBossBehaviour::BaseBehaviour() {
    BaseEnemyBehaviour* own = nullptr;
    // The pointer leads into this record, so it is valid only as long as the record lives. It
    // stays null if the switch matches no type.
    VisitOwnBlock(*this, [&](BaseEnemyBehaviour& block) { own = &block; });
    return own;
}

void EnemyBossBehaviour::Setup(float scaledHealth, float damage, float fireAccuracy) {
    BaseBehaviour()->SetDamage(damage);
    BaseBehaviour()->SetFireAccuracy(fireAccuracy);
    // Health belongs to the record and not to the block, and is replaced here, so a second call
    // does not add to the first.
    health = scaledHealth;
}

}  // namespace duskline
