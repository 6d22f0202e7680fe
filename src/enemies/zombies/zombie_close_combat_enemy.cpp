/*
 * Sets up the common melee zombie and the hybrid, either ready to act or lying on the floor, and
 * lets a hit on another zombie rouse them. Both ways of starting go through JoinZone for the zone,
 * the stats and the hit event. An alert changes the gait, at once if the zombie is walking and
 * otherwise from its next walk.
 */
#include "enemies/zombies/zombie_close_combat_enemy.h"

#include "core/game_flow_manager.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/particles/particle_emitter.h"

namespace duskline {

REGISTER_COMPONENT(ZombieCloseCombatEnemy);

void ZombieCloseCombatEnemy::Describe(Fields& fields) {
    MeleeZombie::Describe(fields);
    fields.Required("attackParticle", attackParticle);
    fields.Optional("layOnFloorAtStart", layOnFloorAtStart);
    fields.Optional("lyingHeadHealth", lyingHeadHealth);
}

void ZombieCloseCombatEnemy::InIt(std::shared_ptr<SpawningPointInfo>, MovementType movementType) {
    JoinZone();
    myMovementType = isPlacedInWorld ? placedInWorldMovementType : movementType;
    // Where the zone allows lying, the roll alone decides and the value set on the object is
    // ignored; elsewhere that value decides.
    if (myZone->isZombieLayOnFloorAvailable ? RollLyingStart() : layOnFloorAtStart) {
        LieDown();
    } else {
        // A failed roll has to clear a value set on the object, or the zombie would play the
        // getting-up clip from a standing pose.
        layOnFloorAtStart = false;
    }
    Animation().SetWalkSpeedMultiplier(enemyBehaviour->zombieCloseCombatEnemyBehaviour.walkSpeed);
    Animation().SetFastWalkSpeedMultiplier(enemyBehaviour->zombieCloseCombatEnemyBehaviour.fastWalkSpeed);
    ActivateInitialBehaviour();
}

// Leaves the zombie on the floor and starts no wait for the player, as it does not call
// ActivateInitialBehaviour.
void ZombieCloseCombatEnemy::InIt(EnemySpawningType) {
    JoinZone();
    headHealth = lyingHeadHealth;
    LieDown();
}

void ZombieCloseCombatEnemy::JoinZone() {
    BaseZombieEnemy::InIt(mySpawningPointInfo);
    GameFlowManager::OnEnemyHitEvent.Subscribe(this, &ZombieCloseCombatEnemy::OnEnemyHit);
    EnemyBehaviour& record = SetUpStats();
    const bool isHybrid = enemyType == EnemyType::HybridZombie;
    // Damage comes from the base record for both types, but a hybrid has an attack delay of its
    // own.
    TakeAttack(record.BaseBehaviour()->Damage, isHybrid ? record.zombieHybridEnemyBehaviour.attackDelay
                                                        : record.zombieCloseCombatEnemyBehaviour.attackDelay);
}

// ActivateAttack calls this directly for a crawler, so the particles show for its strikes too.
void ZombieCloseCombatEnemy::OnAttackHitOnPlayer() {
    attackParticle->Play();
    MeleeZombie::OnAttackHitOnPlayer();
}

void ZombieCloseCombatEnemy::OnEnemyHit(float, DamageType, Vec3, Ref<Transform> victim) {
    // Only a hit on another zombie counts, and only the first one within the alert distance; the
    // flag is set even if the zone's alert gait then changes nothing.
    if (isDead || _isAlreadyAlert || !myZone->isZombieAlertAvailable || victim == GetTransform()) return;
    if (Distance(GetTransform()->Position(), victim->Position()) > myZone->alertDistance) return;
    _isAlreadyAlert = true;
    AlertZombie();
}

void ZombieCloseCombatEnemy::AlertZombie() {
    // Walk as the alert gait means no change, so a zombie that already runs is not slowed to a
    // walk.
    if (myZone->alertMovementType == MovementType::Walk) return;
    myMovementType = myZone->alertMovementType;
    // One that lies, queues or strikes has nowhere to go yet.
    if (zombieBehaviour->IsMoving()) Animation().PlayGait(myMovementType);
}

}  // namespace duskline
