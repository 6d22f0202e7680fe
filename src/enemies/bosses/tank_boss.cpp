/*
 * Drives a tank round a fixed route on a repeating timer while its tower follows the player, and
 * fires missiles on a second timer. Driving starts with InIt, but firing waits for the end of the
 * intro. Damage shows in stages as health falls, and death stops both timers and the tweens before
 * the tank is blown to pieces. A rider seat, if fitted, opens and closes with the fight.
 */
#include "enemies/bosses/tank_boss.h"

#include "combat/projectiles/missile_entity.h"
#include "core/game_flow_manager.h"
#include "enemies/bosses/boss_missile.h"
#include "enemies/bosses/tank_rider_seat.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"

namespace duskline {
namespace {

// As shares of the time it takes to drive one leg.
constexpr float turnShare = 0.3f;
// Has to exceed the turn and the drive together, 0.3 + 1 = 1.3. With a movementDuration of 4 s the
// turn takes 1.2 s and the drive 4 s, and the next leg is due at 5.4 s.
constexpr float legIntervalShare = 1.35f;

}  // namespace

REGISTER_COMPONENT(TankBoss);

void TankBoss::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("firingTower", firingTower);
    fields.Required("bases", bases);
    fields.Required("tankStartingPoint", tankStartingPoint);
    fields.Required("movingPoints", movingPoints);
    fields.Required("missileSpawnPoint", missileSpawnPoint);
    fields.Required("muzzleParticle", muzzleParticle);
    fields.Required("missileEntity", missileEntity);
    fields.Required("hitColliders", hitColliders);
    fields.Required("tankParts", tankParts);
    fields.Required("tankDamageParticleSystem", tankDamageParticleSystem);
    fields.Required("onDeadVFX", onDeadVFX);
    fields.Required("dropShadow", dropShadow);
    fields.Optional("riderSeat", riderSeat);
}

void TankBoss::OnStart() {
    BaseBoss::OnStart();
    // The parts stay fixed to the tank until OnDead throws them.
    HoldParts(tankParts);
}

void TankBoss::InIt(Ref<Zone> zone) {
    stats = TakeStats().tankBossBehaviour;
    GetTransform()->SetLocalPosition(tankStartingPoint);
    BaseBoss::InIt(zone);
    if (riderSeat) riderSeat->Open();
    StartMoving();
    GameFlowManager::OnMissileDestroyEvent.Subscribe(this, &TankBoss::OnMissileDestroy);
}

void TankBoss::OnUpdate() {
    if (playerEntity && !isDead) FacePlayer(firingTower);
}

void TankBoss::StartMoving() {
    Move();
    _movingSeq = Tweens().Every(stats.movementDuration * legIntervalShare, [this] { Move(); });
}

void TankBoss::Move() {
    const Vec3 goal = RoutePoint(*this, movingPoints.at(legCount++ % movingPoints.size()));
    const auto drive = [this, goal] {
        // Drops a drive left over from the leg before, so that two tweens don't pull the tank
        // towards different points.
        moveTween.Kill();
        moveTween = Tweens().Move(this, goal, stats.movementDuration).WithEase(Ease::Linear).Unscaled();
    };
    Tweens()
        .LookAt(bases, goal, stats.movementDuration * turnShare, true)
        .WithEase(Ease::Linear)
        .Unscaled()
        .OnComplete(drive);
}

void TankBoss::OnIntroSeqEnd() {
    BaseBoss::OnIntroSeqEnd();
    // The tank can be killed during its intro. OnDead has then already run, and nothing would stop
    // a timer started here.
    if (!isDead) _attackSeq = Tweens().Every(stats.perAttackDelay, [this] { ShootMissile(); });
}

void TankBoss::ShootMissile() {
    LoadMissile(missileEntity, *missileSpawnPoint, {stats.missileHealth, stats.missileSpeed, stats.Damage})
        ->TankMissileShoot(GetTransform());
    muzzleParticle->Play();
}

void TankBoss::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    BaseBoss::OnDamage(damage, dir, hitPoint);
    const std::optional<int> stage = damageStages.Next(GetRemainingHealthPercentage());
    // The stage may lie past the end of the list, for instance when fewer effects are set up than
    // the health lost calls for. It then passes without an effect.
    if (stage && *stage < std::ssize(tankDamageParticleSystem)) tankDamageParticleSystem[*stage]->Play();
}

void TankBoss::OnDead(Vec3 dir) {
    BaseBoss::OnDead(dir);
    _attackSeq.Kill();
    _movingSeq.Kill();
    KillTweens(GetTransform());
    // The hull's turn starts the drive when it completes, so a turn left running could set the
    // wreck moving again.
    KillTweens(bases);
    dropShadow->SetActive(false);
    // Comes before the parts are thrown, since throwing a part turns its collider on. In the other
    // order, a collider in both lists would end up off.
    BlowUp(hitColliders, onDeadVFX);
    for (const Ref<PhysicsBody>& part : tankParts) {
        ThrowPart(part, axis::forward + axis::up * debrisLift, axis::forward * debrisTorque);
    }
    if (riderSeat) riderSeat->Close();
}

}  // namespace duskline
