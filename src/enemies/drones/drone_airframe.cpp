/*
 * Flies a drone back and forth between the two ends of its path, firing during the passes, until
 * it crashes. Launch starts a short entry pass, and the end of each pass starts the next in the
 * opposite direction. The root carries the flight, while the body holder below it carries the bob
 * and the tilt, so the movements don't disturb each other. Crash has to stop the whole chain
 * before it breaks the drone up.
 */
#include "enemies/drones/drone_airframe.h"

#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/bosses/wreckage.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"

namespace duskline {
namespace {

// With a movementDuration of 10 s the entry takes 3 s.
constexpr float entryPassShare = 0.3f;
constexpr float tiltDegrees = 10;
constexpr float bobHeight = 0.6f;
constexpr float fanTurnSeconds = 0.3f;
constexpr float barrelTurnSeconds = 0.5f;
constexpr float zoneStartRetrySeconds = 0.25f;
/// Shares of a pass: it holds fire until the first, and its first volley after the second is its last.
constexpr float openFireShare = 0.3f;
constexpr float lastVolleyShare = 0.75f;
constexpr float wreckScale = 0.75f;
constexpr float wreckSeconds = 5;

}  // namespace

REGISTER_COMPONENT(DroneAirframe);

void DroneAirframe::Describe(Fields& fields) {
    fields.Required("bodyHolder", bodyHolder);
    fields.Required("fanTransforms", fanTransforms);
    fields.Optional("rotterTransforms", rotterTransforms);
    fields.Required("meshRenderer", meshRenderer);
    fields.Required("deadMaterial", deadMaterial);
    fields.Required("droneBulletShooter", droneBulletShooter);
    fields.Required("muzzle", muzzle);
    fields.Required("onDeadVFX", onDeadVFX);
    fields.Required("hitColliders", hitColliders);
    fields.Required("detachBodyParts", detachBodyParts);
}

void DroneAirframe::Launch(Ref<Zone> zone, const DroneBehaviour& tuning, Path flightPath, bool movesLeft) {
    myZone = zone;
    stats = tuning;
    path = flightPath;
    _isMovingLeft = movesLeft;
    HoldParts(detachBodyParts);
    // Faces the way the player's cover point does, and the passes leave this heading alone.
    GetTransform()->SetRotation(zone->PlayerCover->CoverPoint->Rotation());
    const auto spin = [this](const std::vector<Ref<Transform>>& parts, Vec3 turn, float seconds) {
        for (const Ref<Transform>& part : parts)
            Tweens().Spin(part, turn, seconds).WithEase(Ease::Linear).LoopForever();
    };
    spin(fanTransforms, {0, 360, 0}, fanTurnSeconds);
    spin(rotterTransforms, {0, 0, 360}, barrelTurnSeconds);
    Move(true);
}

void DroneAirframe::OnUpdate() {
    // Swings 0.6 either side of the root, with a full cycle about every 6.3 s. The position is set
    // outright, so no error builds up.
    bodyHolder->SetLocalPosition(axis::up * (std::sin(Time::Now()) * bobHeight));
}

void DroneAirframe::Move(bool isEntry) {
    // Reads the direction for this pass and stores the opposite for the next, in one step. Moving
    // left leads to startPoint.
    const bool toStart = std::exchange(_isMovingLeft, !_isMovingLeft);
    // The entry pass is flown without firing.
    if (!isEntry) StartAttacking();
    const float seconds = stats.movementDuration * (isEntry ? entryPassShare : 1);
    moveTween = Tweens()
                    .Move(this, toStart ? path.startPoint : path.endPoint, seconds)
                    .WithEase(isEntry ? Ease::OutQuad : Ease::InOutBack)
                    .Unscaled()
                    .OnComplete([this] { Move(false); });
    Tilt(toStart ? tiltDegrees : -tiltDegrees, seconds);
}

void DroneAirframe::Tilt(float degrees, float passSeconds) {
    const auto roll = [this](float angle, float seconds) {
        return Tweens().RotateLocal(bodyHolder, Vec3(0, 0, angle), seconds).WithEase(Ease::OutBack).Unscaled();
    };
    // Leans over for half the pass and levels out over the next 0.4 of it: in a 10 s pass it is
    // level again at 9 s. The inner lambda copies roll, because it runs after this function has
    // returned.
    roll(degrees, passSeconds * 0.5f).OnComplete([roll, passSeconds] { roll(0, passSeconds * 0.4f); });
}

// It flies on while the game is paused, so the loop of the pass before may still be running.
void DroneAirframe::StartAttacking() {
    StopAttacking();
    // Until the zone has started, this tries again every quarter of a second. The handle holds
    // either the retry or the firing loop, so stopping works the same for both.
    _attackSeq = myZone->IsZoneStart() ? Tweens().Every(stats.attackDelay, [this] { Attack(); })
                                       : Tweens().DelayedCall(zoneStartRetrySeconds, [this] { StartAttacking(); });
}

void DroneAirframe::Attack() {
    // The pass itself is the clock. At 0.2 nothing happens, at 0.5 the guns fire and the loop goes
    // on, and at 0.8 they fire and the loop stops until the next pass.
    const float share = moveTween.Progress();
    if (share <= openFireShare) return;
    for (const Ref<ParticleEmitter>& flash : muzzle) flash->Play();
    for (const Ref<NonHumanEnemyBulletShooter>& gun : droneBulletShooter) gun->OnShoot(stats.Damage, stats.bulletSpeed);
    if (share > lastVolleyShare) StopAttacking();
}

void DroneAirframe::Crash() {
    // Ends the bobbing in OnUpdate, which would otherwise go on moving the wreck's body.
    SetEnabled(false);
    StopAttacking();
    // The pass starts another when it completes, so it has to be killed and not left to finish.
    KillTweens(GetTransform());
    KillTweens(bodyHolder);
    for (const Ref<Transform>& fan : fanTransforms) KillTweens(fan);
    for (const Ref<Transform>& barrels : rotterTransforms) KillTweens(barrels);
    BlowUp(hitColliders, onDeadVFX);
    // Follows BlowUp because throwing a part turns its collider on, and BlowUp would turn off any
    // that is also a hit collider.
    BreakApart();
    DestroyObject(wreckSeconds);
}

void DroneAirframe::BreakApart() {
    if (const auto outline = bodyHolder->Get<Outline>()) outline->SetEnabled(false);
    meshRenderer->material = deadMaterial;
    // Shrinks the body from whatever scale it has, so a drone of any size keeps its proportions.
    bodyHolder->SetLocalScale(bodyHolder->LocalScale() * wreckScale);
    for (const Ref<PhysicsBody>& part : detachBodyParts) {
        // Even odds of tumbling one way or the other, so the parts don't all spin alike.
        const float torque = Random::Value() >= 0.5f ? debrisTorque : -debrisTorque;
        ThrowPart(part, axis::forward + axis::up * debrisLift, axis::forward * torque);
    }
}

}  // namespace duskline
