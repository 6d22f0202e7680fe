#include "enemies/bosses/drone_boss.h"

#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/wreckage.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace duskline {
namespace {

constexpr float entrySweepShare = 0.3f;
constexpr float tiltDegrees = 10;
constexpr float bobHeight = 0.6f;
constexpr float barrelTurnSeconds = 0.5f;
constexpr float fanTurnSeconds = 0.3f;
constexpr float zoneStartRetrySeconds = 0.25f;
/// Shares of a sweep: it holds fire until the first, and its first volley after the second is its last.
constexpr float openFireShare = 0.3f;
constexpr float lastVolleyShare = 0.75f;
constexpr float wreckScale = 0.75f;
constexpr float wreckSeconds = 5;

}  // namespace

REGISTER_COMPONENT(DroneBoss);

void DroneBoss::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("startPoint", startPoint);
    fields.Required("endPoint", endPoint);
    fields.Required("bodyHolder", bodyHolder);
    fields.Required("rotterTransforms", rotterTransforms);
    fields.Required("fanTransforms", fanTransforms);
    fields.Required("meshRenderer", meshRenderer);
    fields.Required("deadMaterial", deadMaterial);
    fields.Required("droneBulletShooter", droneBulletShooter);
    fields.Required("detachBodyParts", detachBodyParts);
    fields.Required("hitReactionParticle", hitReactionParticle);
    fields.Required("muzzle", muzzle);
    fields.Required("onDeadVFX", onDeadVFX);
    fields.Required("hitColliders", hitColliders);
}

void DroneBoss::InIt(Ref<Zone> zone) {
    HoldParts(detachBodyParts);
    const DroneBossBehaviour& stats = TakeStats().droneBossBehaviour;
    _movementDuration = stats.movementDuration;
    _attackDelay = stats.attackDelay;
    _bulletSpeed = stats.bulletSpeed;
    _damage = stats.Damage;
    GetTransform()->SetRotation(zone->PlayerCover->CoverPoint->Rotation());
    BaseBoss::InIt(zone);
    GetReadyForMoving();
}

void DroneBoss::GetReadyForMoving() {
    for (const Ref<Transform>& barrels : rotterTransforms) {
        Tweens().Spin(barrels, {0, 0, 360}, barrelTurnSeconds).WithEase(Ease::Linear).LoopForever();
    }
    for (const Ref<Transform>& fan : fanTransforms) {
        Tweens().Spin(fan, {0, 360, 0}, fanTurnSeconds).WithEase(Ease::Linear).LoopForever();
    }
    Move();
}

void DroneBoss::OnUpdate() {
    if (!isDead) bodyHolder->SetLocalPosition(axis::up * (std::sin(Time::Now()) * bobHeight));
}

void DroneBoss::Move() {
    const bool toStart = std::exchange(_isMovingLeft, !_isMovingLeft);
    const bool isEntry = std::exchange(_isFirstTime, false);
    if (!isEntry) StartAttacking();
    const float seconds = _movementDuration * (isEntry ? entrySweepShare : 1);
    moveTween = Tweens()
                    .Move(this, RoutePoint(*this, toStart ? startPoint : endPoint), seconds)
                    .WithEase(isEntry ? Ease::OutQuad : Ease::InOutBack)
                    .Unscaled()
                    .OnComplete([this] { Move(); });
    Tilt(toStart ? tiltDegrees : -tiltDegrees, seconds);
}

void DroneBoss::Tilt(float degrees, float sweepSeconds) {
    const auto roll = [this](float angle, float seconds) {
        return Tweens().RotateLocal(bodyHolder, Vec3(0, 0, angle), seconds).WithEase(Ease::OutBack).Unscaled();
    };
    roll(degrees, sweepSeconds * 0.5f).OnComplete([roll, sweepSeconds] { roll(0, sweepSeconds * 0.4f); });
}

// It sweeps on while the game is paused, so the loop of the sweep before may still be running.
void DroneBoss::StartAttacking() {
    StopAttacking();
    _attackSeq = myZone->IsZoneStart() ? Tweens().Every(_attackDelay, [this] { Attack(); })
                                       : Tweens().DelayedCall(zoneStartRetrySeconds, [this] { StartAttacking(); });
}

void DroneBoss::Attack() {
    const float share = moveTween.Progress();
    if (share <= openFireShare) return;
    for (const Ref<ParticleEmitter>& flash : muzzle) flash->Play();
    for (const Ref<NonHumanEnemyBulletShooter>& gun : droneBulletShooter) gun->OnShoot(_damage, _bulletSpeed);
    if (share > lastVolleyShare) StopAttacking();
}

void DroneBoss::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    hitReactionParticle->Play();
    BaseBoss::OnDamage(damage, dir, hitPoint);
}

void DroneBoss::OnDead(Vec3 dir) {
    BaseBoss::OnDead(dir);
    StopAttacking();
    KillTweens(GetTransform());
    KillTweens(bodyHolder);
    for (const Ref<Transform>& barrels : rotterTransforms) KillTweens(barrels);
    for (const Ref<Transform>& fan : fanTransforms) KillTweens(fan);
    BlowUp(hitColliders, onDeadVFX);
    meshRenderer->material = deadMaterial;
    bodyHolder->SetLocalScale(bodyHolder->LocalScale() * wreckScale);
    for (const Ref<PhysicsBody>& part : detachBodyParts) {
        const float torque = Random::Value() >= 0.5f ? debrisTorque : -debrisTorque;
        ThrowPart(part, axis::forward + axis::up * debrisLift, axis::forward * torque);
    }
    DestroyObject(wreckSeconds);
}

}  // namespace duskline
