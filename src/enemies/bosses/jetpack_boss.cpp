/*
 * Flies a human boss between listed points while it fires in bursts. Two loops run side by side: a
 * repeating tween picks the legs of the flight, and delayed calls switch the gun on and off. Every
 * frame also bobs the body, turns it to the player and renews its aim. Death ends the first loop
 * here and the second through Collapse.
 */
#include "enemies/bosses/jetpack_boss.h"

#include "combat/body/avatar_entity.h"
#include "combat/guns/gun_type.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/world/world.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_emitter.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

/// As a share of the time it takes to fly one leg.
constexpr float legIntervalShare = 1.25f;
// The sine swings the body from half a metre below its path to half a metre above. At rate 2 a
// full swing takes about 3.1 seconds.
constexpr float bobHeight = 0.5f;
constexpr float bobRate = 2;
constexpr float pauseSpreadSeconds = 1.5f;
constexpr float deathForce = 700;

}  // namespace

REGISTER_COMPONENT(JetpackBoss);

JetpackBoss::JetpackBoss() : HumanBoss(World::CoverHeight + 0.65f) {}

void JetpackBoss::Describe(Fields& fields) {
    HumanBoss::Describe(fields);
    fields.Required("holder", holder);
    fields.Required("movingPoints", movingPoints);
    fields.Optional("movementDuration", _movementDuration);
    fields.Required("thrusterParticles", thrusterParticles);
    fields.Required("deathParticle", deathParticle);
}

void JetpackBoss::InIt(Ref<Zone> zone) {
    _avatarEntity->OnShootEvent.Subscribe(this, [] { PlaySound(AudioID::DroneShot); });
    // The flight tweens set the position directly, and an active navigation agent would contend
    // for it.
    _avatarEntity->navMeshAgent->SetEnabled(false);
    // Must come before EquipGun, whose callback reads these numbers when the gun is ready.
    stats = TakeStats().jetPackBossBehaviour;
    EquipGun(GunType::HeavyMachineGun_ENEMY, [this](WeaponEntityGun& gun) {
        gun.SetAccuracy(stats.FireAccuracy);
        gun.SetDamage(stats.Damage);
        gun.SetFireDelay(stats.fireDelay);
        gun.maxAmmoCount = gun.currentAmmoCount = stats.bulletCount;
    });
    HumanBoss::InIt(zone);
    StartMoving();
    StartShooting();
}

void JetpackBoss::OnUpdate() {
    if (!playerEntity || isDead) return;
    // Moves the holder and not the boss itself, so the bob adds to the flight without disturbing
    // its tween.
    holder->SetLocalPosition(axis::up * (std::sin(Time::Now() * bobRate) * bobHeight));
    GetTransform()->LookAt(AbovePlayer(World::UnCoverHeight));
    SetAimTarget();
}

void JetpackBoss::StartMoving() {
    Move();
    // The interval is longer than the leg: a flight of 4 seconds is followed by 1 second of
    // hovering.
    _movingSeq = Tweens().Every(_movementDuration * legIntervalShare, [this] { Move(); });
}

void JetpackBoss::Move() {
    const int count = static_cast<int>(movingPoints.size());
    const bool isFirst = _PreviousMovingIndex < 0;
    // The step is at least 1 and less than the count, so it does not pick the same point twice
    // running. From index 2 of four, steps 1, 2 and 3 lead to 3, 0 and 1. The index is negative
    // only before the first leg, which may go to any point.
    _PreviousMovingIndex = isFirst ? Random::Int(0, count) : (_PreviousMovingIndex + Random::Int(1, count)) % count;
    _movingTween.Kill();
    const Vec3 goal = RoutePoint(*this, movingPoints.at(_PreviousMovingIndex));
    _movingTween = Tweens().Move(this, goal, _movementDuration).WithEase(Ease::Linear);
}

void JetpackBoss::StartShooting() {
    OpenFire();
    After(stats.attackOnTime, &JetpackBoss::StopShooting);
}

void JetpackBoss::StopShooting() {
    _avatarEntity->StopShooting();
    // Refills the gun for the next burst, provided it has come.
    if (isWeaponInitializeComplete) _avatarEntity->GetWeaponEntityGun()->currentAmmoCount = stats.bulletCount;
    After(stats.attackPauseTime + Random::Float(0, pauseSpreadSeconds), &JetpackBoss::StartShooting);
}

void JetpackBoss::OnDead(Vec3 dir) {
    HumanBoss::OnDead(dir);
    _movingSeq.Kill();
    deathParticle->Play();
    for (const Ref<ParticleEmitter>& thruster : thrusterParticles) thruster->Stop();
    // Also cancels the delayed calls, without which the next burst would still begin.
    Collapse(deathForce);
}

}  // namespace duskline
