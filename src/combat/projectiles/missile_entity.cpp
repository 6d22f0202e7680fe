/*
 * Flies a missile in a straight line until it touches something, is shot down or runs out of
 * reach. The public shoot methods set the boss and the distance, then meet in Launch. A direct hit
 * goes through Strike and harms the one thing struck, while OnExplosion sets off a blast with a
 * radius. Both use ExplosionEffect, whose hasExploded flag makes the missile go off just once.
 */
#include "combat/projectiles/missile_entity.h"

#include "combat/damage/blast.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/weapons/weapon_bullet_base.h"
#include "core/game_constant.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

// In metres.
constexpr float tankReach = 30;
constexpr float helicopterReach = 100;
constexpr float markerHiddenWithin = 2;
constexpr float strikesHiddenPlayerWithin = 1;

constexpr float secondsPerTurn = 1.5f;
/// Time for its fire and smoke to clear.
constexpr float lingerSeconds = 5;

}  // namespace

REGISTER_COMPONENT(MissileEntity);

void MissileEntity::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("boxCollider", boxCollider);
    fields.Required("explosionParticle", explosionParticle);
    fields.Required("trailParticle", trailParticle);
    fields.Optional("health", health);
    fields.Optional("speed", speed);
    fields.Optional("explosionDamage", explosionDamage);
    fields.Optional("explosionRadius", explosionRadius);
}

void MissileEntity::OnCreate() {
    boxCollider->OnTouch.Subscribe(this, &MissileEntity::OnContact);
}

void MissileEntity::OnPhysicsStep() {
    const Ref<PlayerEntity> player = PlayerEntity::instance;
    if (!player || hasExploded) return;
    const Vec3 position = GetTransform()->Position();
    // Runs on every step this close, which is harmless as HideIndicator returns once the marker is
    // gone.
    if (Distance(player->GetTransform()->Position(), position) < markerHiddenWithin) HideIndicator();
    // By distance, as the player has no collider behind cover.
    const bool isUponPlayer =
        Distance(player->GetPlayerHitPosition()->Position(), position) < strikesHiddenPlayerWithin;
    // A player out of cover is left to OnContact, so the two ways of hitting do not overlap.
    if (isUponPlayer && player->IsHiddenBehindCover()) Strike(*player->playerHealthController);
}

void MissileEntity::TankMissileShoot(Ref<Transform> boss) {
    Launch(boss, tankReach);
}

void MissileEntity::HelicopterMissileShoot(Ref<Transform> boss) {
    Launch(boss, helicopterReach);
}

// The flight ends at the target point, and with no boss given there is no launcher to spare.
void MissileEntity::Shoot(Vec3 targetPos) {
    GetTransform()->LookAt(targetPos);
    Launch({}, Distance(GetTransform()->Position(), targetPos));
}

void MissileEntity::Launch(Ref<Transform> boss, float distance) {
    bossTransform = boss;
    PlaySound(AudioID::ExplosionMissileLaunch);
    uiTargetIndicatorEntity =
        UIManager::Instance->uITargetIndicatorManager->ShowIndicator(GetTransform(), true, UIIndicatorType::Enemy);
    // The spin is on the holder, apart from the root that flies and carries the marker.
    Tweens().Spin(holder, {0, -360, 0}, secondsPerTurn).WithEase(Ease::Linear).LoopForever();
    // A missile that uses up its distance vanishes without an explosion.
    FlyStraight(*this, distance, speed).OnComplete([this] {
        HideIndicator();
        DestroyObject();
    });
}

// The amount of damage is ignored and each hit takes one point, so a health of 3 needs three hits.
void MissileEntity::OnDamage(float, Vec3, Vec3) {
    if (hasExploded || health <= 0) return;
    PlaySound(AudioID::ArmorHit, 0.05f, 0.7f);
    if (--health > 0) return;
    GameFlowManager::OnMissileDestroy(this);
    OnExplosion(DestroyType::Other);
}

void MissileEntity::OnExplosion(DestroyType destroyType) {
    if (hasExploded) return;
    GameManager::Instance->vibrationManager->PlayHapticMediumForced();
    // Sets hasExploded before the blast goes off, so a call back into this method from the blast
    // would stop at the check above.
    ExplosionEffect();
    Blast{.centre = GetTransform()->Position(),
          .radius = explosionRadius,
          .damage = explosionDamage,
          .cause = destroyType,
          .spares = [this](const Collider& collider) { return collider.GetTransform() == bossTransform; }}
        .Detonate();
}

void MissileEntity::OnContact(Ref<Collider> other) {
    const GameConstant& constants = *GameManager::Instance->gameConstant;
    const std::string& tag = other->GetObject()->Tag();
    if (hasExploded || (tag != constants.PlayerTag && tag != constants.EnemyTag)) return;
    // It is launched from among its boss's own colliders, and in salvos.
    if (other->GetTransform()->IsWithin(bossTransform) || other->Get<MissileEntity>()) return;
    Strike(*other);
}

void MissileEntity::Strike(const Component& struck) {
    ExplosionEffect();
    // Searched upwards, as the collider may sit on a child of the object that takes the damage. If
    // nothing is found, the missile still goes off but harms no one.
    const Ref<IExplosion> target = struck.GetInParents<IExplosion>();
    if (target)
        target->OnExplosionHit(explosionDamage, DirectionTo(GetTransform()->Position(), struck), DestroyType::Self);
}

void MissileEntity::ExplosionEffect() {
    if (std::exchange(hasExploded, true)) return;
    // Stops the flight where it struck. Left running, it would carry the explosion along and
    // destroy the object at the end of its reach, before the smoke clears.
    KillTweens(GetTransform());
    KillTweens(holder);
    holder->SetActive(false);
    // No further contact is wanted while the object lingers for its particles.
    boxCollider->SetEnabled(false);
    explosionParticle->Play();
    trailParticle->Stop();
    PlaySound(AudioID::ExplosionGranade);
    HideIndicator();
    DestroyObject(lingerSeconds);
}

void MissileEntity::HideIndicator() {
    if (!uiTargetIndicatorEntity) return;
    // The reference is emptied as it is handed over, so the same marker is not hidden twice.
    UIManager::Instance->uITargetIndicatorManager->HideIndicator(std::exchange(uiTargetIndicatorEntity, {}));
}

}  // namespace duskline
