/*
 * Sends a zombie to the player's middle attack slot, where it screams, waits out a fuse and blows
 * up. The steps are chained by callbacks: arrival starts the fuse, and the fuse ends in
 * ActivateAttack. Damage to the player and to everything else takes separate paths, BlastPlayer
 * and OnExplosion. Death by gunfire goes through OnDead alone, so it sets off the general blast
 * without hurting the player.
 */
#include "enemies/zombies/zombie_self_destruct_explosion_enemy.h"

#include "combat/damage/blast.h"
#include "combat/damage/damage_type.h"
#include "combat/damage/destroy_type.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "core/game_manager.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

/// Added to its record's damage: next to nothing survives the blast.
constexpr float lethalBonus = 1000;
// Twice the usual head bonus. If that bonus were 1.5, a hit of 10 on the head or weak point would
// count as 30.
constexpr float weakSpotFactor = 2 * EnemyManager::HeadDamageMultiplierForZombie;
constexpr float turnSeconds = 1;
// Longer than the turn, so it faces the slot's way for the last 0.75 s before it bursts.
constexpr float fuseSeconds = 1.75f;

}  // namespace

REGISTER_COMPONENT(ZombieSelfDestructExplosionEnemy);

void ZombieSelfDestructExplosionEnemy::Describe(Fields& fields) {
    BaseZombieEnemy::Describe(fields);
    fields.Required("explosionRadius", explosionRadius);
    fields.Required("explosionParticle", explosionParticle);
    fields.Required("weakPointParticle", weakPointParticle);
    fields.Required("sacs", sacs);
}

void ZombieSelfDestructExplosionEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    BaseZombieEnemy::InIt(std::move(spawningPointInfo));
    // Must be set before the behaviour starts, as both blast paths read it. A record of 50 gives
    // 1050.
    _explosionDamage = SetUpStats().zombieSelfDestructEnemyBehaviour.Damage + lethalBonus;
    ActivateInitialBehaviour();
}

void ZombieSelfDestructExplosionEnemy::ActivateInitialBehaviour() {
    WhenPlayerIsClose([this] { ActivateEnemyBehaviour(); });
}

void ZombieSelfDestructExplosionEnemy::ActivateEnemyBehaviour() {
    target = myZone->playerHitPositionController->GetPlayerMiddleAttackPos();
    Animation().PlayWalkAnimation();
    zombieBehaviour->MoveTowardsToUsingNavMash(target->Position(),
                                               {this, &ZombieSelfDestructExplosionEnemy::GetReadyForAttack});
}

void ZombieSelfDestructExplosionEnemy::GetReadyForAttack() {
    Animation().PlayScreamAnimation();
    TurnTo(target->Rotation(), turnSeconds);
    // Killing it within the fuse cancels this step, which leaves only the burst from OnDead.
    AfterIfAlive(fuseSeconds, &ZombieSelfDestructExplosionEnemy::ActivateAttack);
}

void ZombieSelfDestructExplosionEnemy::ActivateAttack() {
    BlastPlayer();
    OnExplosion(DestroyType::Self);
    OnDead({});
}

// By distance, as the player has no collider behind cover.
void ZombieSelfDestructExplosionEnemy::BlastPlayer() const {
    const Vec3 toPlayer = PlayerEntity::instance->GetTransform()->Position() - GetTransform()->Position();
    // The edge counts as inside: with a radius of 3, a player 3 away is hit and one 3.1 away is
    // not.
    if (Length(toPlayer) > explosionRadius) return;
    PlayerEntity::instance->playerHealthController->OnExplosionHit(_explosionDamage, Normalized(toPlayer),
                                                                   DestroyType::Self);
}

void ZombieSelfDestructExplosionEnemy::OnExplosion(DestroyType destroyType) {
    // ActivateAttack sets off one blast and then OnDead another, so the check keeps the second
    // from restarting an effect that is already playing.
    if (!explosionParticle->IsPlaying()) explosionParticle->Play();
    GameManager::Instance->vibrationManager->PlayHapticHeavyForced();
    // Colliders under the player's health controller are spared, so BlastPlayer remains the one
    // place here that hurts the player.
    Blast{.centre = GetTransform()->Position(),
          .radius = explosionRadius,
          .damage = _explosionDamage,
          .cause = destroyType,
          .spares = [](const Collider& collider) { return bool(collider.GetInParents<PlayerHealthController>()); },
          .perCollider = true}
        .Detonate();
}

void ZombieSelfDestructExplosionEnemy::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    // The effect shows only for hits that can count, so shots at one that cannot be hurt give no
    // false sign of damage.
    if (CanBeHurt() && damageType == DamageType::WeakPoint) weakPointParticle->Play();
    BaseZombieEnemy::OnDamage(damage, damageType, dir, hitPoint);
}

void ZombieSelfDestructExplosionEnemy::DamageCalculation(float damage, DamageType damageType) {
    const bool isWeakSpot = damageType == DamageType::Head || damageType == DamageType::WeakPoint;
    TakeMultipliedDamage(damage, isWeakSpot ? weakSpotFactor : 1);
}

void ZombieSelfDestructExplosionEnemy::OnDead(Vec3 hitPoint) {
    BaseZombieEnemy::OnDead(hitPoint);
    sacs->SetActive(false);
    PlaySound(AudioID::PoisonZombieDeath);
    OnExplosion(DestroyType::Other);
}

}  // namespace duskline
