#include "enemies/drones/drone_enemy.h"

#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/feedback/shooting_alert.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float entryPassShare = 0.3f;
constexpr float tiltDegrees = 10;
constexpr float bobHeight = 0.6f;
constexpr float fanTurnSeconds = 0.3f;
constexpr float zoneStartRetrySeconds = 0.25f;
/// Shares of a pass: it holds fire until the first, and its first shot after the second is its last.
constexpr float openFireShare = 0.3f;
constexpr float lastShotShare = 0.75f;
constexpr float debrisLift = 5;
constexpr float debrisTorque = 3000;
constexpr float wreckScale = 0.75f;
constexpr float wreckSeconds = 5;

}  // namespace

REGISTER_COMPONENT(DroneEnemy);

void DroneEnemy::Describe(Fields& fields) {
    BaseNonHumanEnemy::Describe(fields);
    fields.Required("bodyHolder", bodyHolder);
    fields.Required("meshRenderer", meshRenderer);
    fields.Required("deadMaterial", deadMaterial);
    fields.Required("droneBulletShooter", droneBulletShooter);
    fields.Required("muzzle", muzzle);
    fields.Required("onDeadVFX", onDeadVFX);
    fields.Required("droneLenseFlare", droneLenseFlare);
    fields.Required("hitColliders", hitColliders);
    fields.Required("detachBodyParts", detachBodyParts);
    fields.Required("fanTransforms", fanTransforms);
}

void DroneEnemy::InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo) {
    BaseNonHumanEnemy::InIt(std::move(droneMovingPointInfo));
    _isMovingLeft = enemyManager->GetMovementDirection();
    for (const Ref<PhysicsBody>& part : detachBodyParts) part->Get<Collider>()->SetEnabled(false);
    TakeTuning();
    GetTransform()->SetRotation(myZone->PlayerCover->CoverPoint->Rotation());
    GetReadyForMoving();
    healthBar->shootingAlert->ChangeAvailableState(false);
}

void DroneEnemy::TakeTuning() {
    TakeStats(enemyManager->FindEnemyBehaviour(enemyType));
    const DroneBehaviour& stats =
        enemyType == EnemyType::DroneBig ? enemyBehaviour->bigDroneBehaviour : enemyBehaviour->smallDroneBehaviour;
    _movementDuration = stats.movementDuration;
    _attackDelay = stats.attackDelay;
    _bulletSpeed = stats.bulletSpeed;
    _damage = stats.Damage;
}

void DroneEnemy::GetReadyForMoving() {
    for (const Ref<Transform>& fan : fanTransforms) {
        Tweens().Spin(fan, {0, 360, 0}, fanTurnSeconds).WithEase(Ease::Linear).LoopForever();
    }
    Move();
}

void DroneEnemy::OnUpdate() {
    if (!isDead) bodyHolder->SetLocalPosition(axis::up * (std::sin(Time::Now()) * bobHeight));
}

void DroneEnemy::Move() {
    const bool toStart = std::exchange(_isMovingLeft, !_isMovingLeft);
    const bool isEntry = std::exchange(_isFirstTime, false);
    if (!isEntry) StartAttacking();
    const Vec3 destination = (toStart ? myMovingPointInfo->startPoint : myMovingPointInfo->endPoint)->Position();
    const float seconds = _movementDuration * (isEntry ? entryPassShare : 1);
    moveTween = Tweens()
                    .Move(this, destination, seconds)
                    .WithEase(isEntry ? Ease::OutQuad : Ease::InOutBack)
                    .Unscaled()
                    .OnComplete([this] { Move(); });
    Tilt(toStart ? tiltDegrees : -tiltDegrees, seconds);
}

void DroneEnemy::Tilt(float degrees, float passSeconds) {
    const auto roll = [this](float angle, float seconds) {
        return Tweens().RotateLocal(bodyHolder, Vec3(0, 0, angle), seconds).WithEase(Ease::OutBack).Unscaled();
    };
    roll(degrees, passSeconds * 0.5f).OnComplete([roll, passSeconds] { roll(0, passSeconds * 0.4f); });
}

void DroneEnemy::StartAttacking() {
    StopAttacking();
    _attackSeq = myZone->IsZoneStart() ? Tweens().Every(_attackDelay, [this] { Attack(); })
                                       : Tweens().DelayedCall(zoneStartRetrySeconds, [this] { StartAttacking(); });
}

void DroneEnemy::StopAttacking() {
    _attackSeq.Kill();
}

void DroneEnemy::Attack() {
    const float share = moveTween.Progress();
    if (share <= openFireShare) return;
    muzzle->Play();
    droneBulletShooter->OnShoot(_damage, _bulletSpeed);
    if (share > lastShotShare) StopAttacking();
}

void DroneEnemy::OnDead(Vec3 hitPoint) {
    BaseNonHumanEnemy::OnDead(hitPoint);
    StopAttacking();
    KillTweens(GetTransform());
    KillTweens(bodyHolder);
    for (const Ref<Transform>& fan : fanTransforms) KillTweens(fan);
    for (const Ref<Collider>& collider : hitColliders) collider->SetEnabled(false);
    for (const Ref<ParticleEmitter>& effect : onDeadVFX) effect->Play();
    PlaySound(AudioID::ExplosionBarrel);
    droneLenseFlare->SetActive(false);
    if (const auto outline = bodyHolder->Get<Outline>()) outline->SetEnabled(false);
    meshRenderer->material = deadMaterial;
    bodyHolder->SetLocalScale(bodyHolder->LocalScale() * wreckScale);
    BreakApart();
    DestroyObject(wreckSeconds);
}

void DroneEnemy::BreakApart() {
    for (const Ref<PhysicsBody>& part : detachBodyParts) {
        part->Get<Collider>()->SetEnabled(true);
        part->SetKinematic(false);
        part->SetUsesGravity(true);
        part->AddImpulse(axis::forward + axis::up * debrisLift);
        part->AddTorqueImpulse(axis::forward * (Random::Value() > 0.5f ? debrisTorque : -debrisTorque));
    }
}

}  // namespace duskline
