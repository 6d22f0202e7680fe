/*
 * Flies the helicopter through its fight on independent repeating timers: one for hops, one for
 * bullets and one for missiles. InIt copies the stats and starts the flight in, and only its
 * arrival sets those timers going. The timers meet in hasAttack, by which a sideways hop holds
 * back the bullets but not the missiles. Damage sets off the next effect on the hull, and death
 * has to stop every timer and tween before the wreck is thrown apart.
 */
#include "enemies/bosses/helicopter_boss.h"

#include "combat/projectiles/missile_entity.h"
#include "combat/projectiles/non_human_enemy_bullet_shooter.h"
#include "core/game_flow_manager.h"
#include "enemies/bosses/boss_missile.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

// The lean it settles into after a sideways hop.
const Vec3 hoverTilt{10, 0, 0};
constexpr float secondMissileDelay = 0.5f;
constexpr float rotorArrivalVolume = 0.1f;
constexpr float rotorFightVolume = 0.06f;
constexpr float rotorFadeSeconds = 2;

}  // namespace

REGISTER_COMPONENT(HelicopterBoss);

void MovementPositionInfo::Describe(Fields& fields) {
    fields.Required("direction", _movementDirection);
    fields.Required("pos", pos);
    fields.Required("rotation", rotation);
}

void HelicopterBoss::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("movementPositions", movementPositions);
    fields.Required("movementDirectionSeq", movementDirectionSeq);
    fields.Required("helicopterStartingPoint", helicopterStartingPoint);
    fields.Required("heliCopterBodyHolder", heliCopterBodyHolder);
    fields.Required("bigBlade", bigBlade);
    fields.Optional("bladeRotateDuration", bladeRotateDuration);
    fields.Required("muzzleVFX", muzzleVFX);
    fields.Required("helicopterBulletShooter", helicopterBulletShooter);
    fields.Required("missileSpawnPoints", missileSpawnPoints);
    fields.Required("missileEntity", missileEntity);
    fields.Required("helicopterDestroyBodyPartInfos", helicopterDestroyBodyPartInfos);
    fields.Required("onDeadVfx", onDeadVfx);
    fields.Required("deadForceBodyParts", deadForceBodyParts);
    fields.Required("bulletHitColliders", bulletHitColliders);
    fields.Expect(fields.Has("ownSound"), "ownSound", "a helicopter needs its rotor's sound");
}

void HelicopterBoss::OnLoaded() {
    for (const MovementDirection direction : movementDirectionSeq) {
        // Move uses the result of FindPosition unchecked, so a direction without a position has to
        // be reported here, at load.
        if (!FindPosition(direction)) ReportFault(Format("no movement position for {}", EnumName(direction)));
    }
}

void HelicopterBoss::OnStart() {
    BaseBoss::OnStart();
    // FlyIn starts from wherever the helicopter stands, so this must be done before InIt.
    GetTransform()->SetLocalPosition(helicopterStartingPoint);
    // One full turn takes bladeRotateDuration, and the loop runs until OnDead kills the blade's
    // tweens.
    Tweens().Spin(bigBlade, {0, -360, 0}, bladeRotateDuration).WithEase(Ease::Linear).LoopForever();
    HoldParts(deadForceBodyParts);
}

void HelicopterBoss::InIt(Ref<Zone> zone) {
    // Kept as a copy, because the timers go on reading it throughout the fight.
    stats = TakeStats().helicopterBossBehaviour;
    BaseBoss::InIt(zone);
    // Spreads the effects evenly over the health: four of them give a step of 25 percent. The cast
    // keeps the fraction, so three give 33.3 and not 33.
    damageStages.step = 100 / static_cast<float>(helicopterDestroyBodyPartInfos.size());
    FlyIn();
    FadeInRotorSound();
    GameFlowManager::OnMissileDestroyEvent.Subscribe(this, &HelicopterBoss::OnMissileDestroy);
}

void HelicopterBoss::FlyIn() {
    const Vec3 arrival = RoutePoint(*this, movementPositions.front().pos);
    // Nothing is fired and no hop begins until this flight is complete.
    Tweens().Move(this, arrival, stats.startDuration).WithEase(Ease::InOutCubic).Unscaled().OnComplete([this] {
        StartMoving();
        StartAttacking();
        StartMissileAttack();
    });
}

void HelicopterBoss::FadeInRotorSound() {
    const auto setVolume = [this](float volume) { ownSound->SetVolume(volume); };
    setVolume(0);
    Tweens().Value(0, rotorArrivalVolume, rotorFadeSeconds, setVolume);
    // The first fade ends after 2 seconds. This one waits for 3, then takes 2 more to sink from
    // 0.1 to 0.06, so the arrival is louder than the fight.
    Tweens().Value(rotorArrivalVolume, rotorFightVolume, rotorFadeSeconds, setVolume).Delay(3);
}

void HelicopterBoss::OnUpdate() {
    if (playerEntity && !isDead) LookAtPlayer();
}

void HelicopterBoss::LookAtPlayer() {
    FacePlayer(GetTransform());
    for (const Ref<Transform>& launcher : missileSpawnPoints) launcher->LookAt(playerHitTargetTransform->Position());
}

void HelicopterBoss::StartMoving() {
    // The counter only grows, and the remainder wraps it: with three directions, hops 0, 1, 2, 3
    // use entries 0, 1, 2, 0.
    _movementSeq = Tweens().Every(stats.movementDuration,
                                  [this] { Move(movementDirectionSeq.at(hopCount++ % movementDirectionSeq.size())); });
}

const MovementPositionInfo* HelicopterBoss::FindPosition(MovementDirection direction) const {
    return FindFirst(movementPositions, [=](const auto& each) { return each._movementDirection == direction; });
}

void HelicopterBoss::Move(MovementDirection direction) {
    const MovementPositionInfo& goal = *FindPosition(direction);
    const bool isSideways = direction == MovementDirection::Right || direction == MovementDirection::Left;
    // The last hop has to go first, or two tweens would pull at the same position.
    _movementTween.Kill();
    _movementTween = Tweens()
                         .Move(this, RoutePoint(*this, goal.pos), stats.movementDuration)
                         .WithEase(isSideways ? Ease::Linear : Ease::InOutCubic)
                         .Unscaled();
    // The lean takes half the hop. In a sideways hop of 4 seconds the bullets stop for the first
    // 2, and on arrival the body swings back to its hover tilt in 0.8.
    const Tween lean = Tilt(goal.rotation, stats.movementDuration / 2);
    if (!isSideways) return;
    hasAttack = false;
    lean.OnComplete([this] { hasAttack = true; });
    _movementTween.OnComplete([this] { Tilt(hoverTilt, stats.movementDuration * 0.2f); });
}

Tween HelicopterBoss::Tilt(Vec3 degrees, float seconds) {
    // One tilt at a time: the new one replaces a lean that is still running. The returned handle
    // lets Move attach what follows the lean.
    _tiltingTween.Kill();
    return _tiltingTween =
               Tweens().RotateLocal(heliCopterBodyHolder, degrees, seconds).WithEase(Ease::Linear).Unscaled();
}

void HelicopterBoss::StartAttacking() {
    _attackSeq = Tweens().Every(stats.perBulletAttackDelay, [this] { Attack(); });
    // StartAttacking and StopAttacking schedule each other, which makes bursts and gaps alternate
    // until death cancels the delayed calls.
    After(stats.bulletShootActivateTime, &HelicopterBoss::StopAttacking);
}

void HelicopterBoss::Attack() {
    // A shot that falls due now is dropped and not made up for later, as the timer keeps running.
    if (!hasAttack) return;
    muzzleVFX->Play();
    helicopterBulletShooter->OnShoot(stats.Damage, stats.bulletSpeed);
}

void HelicopterBoss::StopAttacking() {
    _attackSeq.Kill();
    After(stats.bulletShootDeactivateTime, &HelicopterBoss::StartAttacking);
}

void HelicopterBoss::StartMissileAttack() {
    _missileAttackSeq = Tweens().Every(stats.perMissileAttackDelay, [this] {
        ShootMissile();
        // Each round is a pair, the second missile leaving half a second after the first.
        After(secondMissileDelay, &HelicopterBoss::ShootMissile);
    });
}

void HelicopterBoss::ShootMissile() {
    // The count goes up before it is used, so with two launchers the first missile leaves from
    // index 1, the next from 0, and so on in turn.
    const Transform& launcher = *missileSpawnPoints.at(++missileCount % missileSpawnPoints.size());
    LoadMissile(missileEntity, launcher, {stats.missileHealth, stats.missileSpeed, stats.perMissileDamage})
        ->HelicopterMissileShoot(GetTransform());
}

void HelicopterBoss::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    BaseBoss::OnDamage(damage, dir, hitPoint);
    // Asked only after the base has dealt with the hit, so that the percentage already reflects
    // it.
    const std::optional<int> stage = damageStages.Next(GetRemainingHealthPercentage());
    // A stage past the end of the list has no effect to play and is ignored. The signed size keeps
    // the comparison with an int free of conversion.
    if (stage && *stage < std::ssize(helicopterDestroyBodyPartInfos)) helicopterDestroyBodyPartInfos[*stage]->Play();
}

void HelicopterBoss::OnDead(Vec3 dir) {
    BaseBoss::OnDead(dir);
    // Covers the burst switching and a pair's second missile, which are delayed calls. The
    // repeating timers and tweens are separate and are killed below.
    CancelDelayedCalls();
    for (const Tween& tween : {_attackSeq, _movementSeq, _missileAttackSeq, _tiltingTween}) tween.Kill();
    KillTweens(bigBlade);
    KillTweens(GetTransform());
    BlowUp(bulletHitColliders, onDeadVfx);
    for (const Ref<PhysicsBody>& part : deadForceBodyParts) {
        const Vec3 scatter{Random::Float(-2, 2), debrisLift * Random::Float(2, 5), Random::Float(-3, 3)};
        // The scatter is drawn in the helicopter's own axes and then turned by its rotation, so
        // the spread of the parts follows the way it faces. The upward share is the only one that
        // is never negative in the draw.
        ThrowPart(part, GetTransform()->Rotation() * scatter, axis::forward * (debrisTorque * Random::Float(-1, 1)));
    }
}

}  // namespace duskline
