/*
 * Moves, aims and leaps for the beast, leaving the choice of what to do next to its callers.
 * Walking reports back through a callback, leaping through OnJumpEndEvent. A leap passes through
 * several hands: JumpToPoint turns the body and sets isJumping, the animation's take-off event
 * starts the flight in OnJumpStart, and its landing event leads to OnJumpEnd, which turns the
 * beast back to its target. While isShooting is set, OnUpdate ticks the gun; every leap and death
 * clear it.
 */
#include "enemies/bosses/cybernatic_beast_boss.h"

#include "combat/guns/weapon_data.h"
#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/cybernatic_beast_animation_event.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_emitter.h"
#include "engine/rig/constraints.h"
#include "engine/rig/rig.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr int deathLayer = 3;
constexpr int mostRetries = 3;
constexpr int endlessAmmo = 99999;
constexpr float barrelTurnSeconds = 0.25f;
constexpr float aimBlendSeconds = 0.2f;
constexpr float recoilMetres = 0.2f;
constexpr float recoilSeconds = 0.1f;
constexpr float turnSeconds = 0.5f;
constexpr float jumpHeight = 3;
constexpr float jumpSeconds = 0.7f;
/// The share of the leap after which it reaches for the ground.
constexpr float landingShare = 0.7f;
constexpr float landingRestSeconds = 0.5f;
constexpr float turnBackSeconds = 1;

}  // namespace

REGISTER_COMPONENT(CybernaticBeastBoss);

void CybernaticBeastBoss::Describe(Fields& fields) {
    WalkingBody::Describe(fields);
    fields.Required("rotterTransform", rotterTransform);
    fields.Required("animationEvent", animationEvent);
    fields.Required("rigBuilder", rigBuilder);
    fields.Required("aimRig", aimRig);
    fields.Required("aimTransform", aimTransform);
    fields.Required("recoilConstraint", recoilConstraint);
    fields.Required("currentWeaponEntity", currentWeaponEntity);
    fields.Required("weaponData", weaponData);
    fields.Required("groundPoint", groundPoint);
    fields.Required("jumpPoints", jumpPoints);
    fields.Required("jumpParticle", jumpParticle);
}

void CybernaticBeastBoss::OnStart() {
    // Shuffled once, so the perches come in a random order that then repeats unchanged.
    Shuffle(jumpPoints);
    // Without this the first call of CalculateVelocity would measure the travel from the field's
    // initial value.
    previousPosition = GetTransform()->Position();
    animationEvent->OnJumpStartEvent.Subscribe(this, &CybernaticBeastBoss::OnJumpStart);
    animationEvent->OnJumpEndEvent.Subscribe(this, &CybernaticBeastBoss::OnJumpEnd);
    ToggleAim(true);
    // The agent must not turn the body, which is turned towards its targets by TurnTo; it can
    // therefore walk sideways or backwards.
    navMeshAgent->angularSpeed = 0;
    Tweens().Spin(rotterTransform, {0, 0, 360}, barrelTurnSeconds).WithEase(Ease::Linear).LoopForever();
    SetupGun();
}

void CybernaticBeastBoss::SetupGun() {
    WeaponEntityGun& gun = *currentWeaponEntity;
    gun.weaponBehaviour->Init();
    gun.Init(weaponData);
    gun.maxAmmoCount = gun.currentAmmoCount = endlessAmmo;
    gun.SetAimTransform(aimTransform);
    gun.OnShootEvent.Subscribe(this, &CybernaticBeastBoss::Recoil);
    // The rest offset is read once, and each kick is measured from it, so that rapid shots do not
    // add up and push the gun away.
    intialRecoilOffset = recoilConstraint->offset;
}

void CybernaticBeastBoss::OnPhysicsStep() {
    // With the agent off, as during a leap, the locomotion values set by the jump code must stay
    // as they are.
    if (!navMeshAgent->IsEnabled() || navMeshAgent->IsStopped()) return;
    // World velocity is turned into the body's own axes and scaled by the walking speed: 2
    // sideways at a moveSpeed of 4 gives an x of 0.5.
    const Vec3 velocity = Inverse(GetTransform()->Rotation()) * navMeshAgent->Velocity() / moveSpeed;
    SetLocomotionValue(velocity.x, velocity.z);
}

void CybernaticBeastBoss::OnUpdate() {
    if (targetTransform) SetAimTargetPosition(targetTransform->Position());
    if (isShooting) currentWeaponEntity->Tick();
}

void CybernaticBeastBoss::SetLocomotionValue(float xVelocity, float yVelocity) {
    animator->SetFloat("xVelocity", std::clamp(xVelocity, -1.0f, 1.0f));
    animator->SetFloat("yVelocity", std::clamp(yVelocity, -1.0f, 1.0f));
}

void CybernaticBeastBoss::MoveToRandomPosition(Callback<> onComplete) {
    const auto onResult = [this, onComplete](bool arrived) {
        // After the last failed try onComplete runs as well, so the caller's sequence goes on even
        // if the beast never arrived.
        ShouldRetry(arrived) ? MoveToRandomPosition(onComplete) : onComplete();
    };
    const std::shared_ptr<RoamingPointInfo> next = SectorManager::CurrentZone()->GetFreeRoamingPointInfo();
    // Finding no free point counts as a failed attempt and is retried at once; the retry limit is
    // what ends this recursion. The point held so far stays reserved.
    if (!next) return onResult(false);
    if (_myCurrentRoamingPointInfo) _myCurrentRoamingPointInfo->inUse = false;
    _myCurrentRoamingPointInfo = next;
    MoveToPoint(next->roamingPoint->Position(), {this, onResult});
}

void CybernaticBeastBoss::DEBUG_MoveToRandomPosition() {
    const auto onResult = [this](bool arrived) {
        ShouldRetry(arrived) ? DEBUG_MoveToRandomPosition() : StartShooting();
    };
    StopShooting();
    MoveToPoint(RandomPointNearby(), {this, onResult});
}

bool CybernaticBeastBoss::ShouldRetry(bool arrived) {
    // Allows three retries after the first attempt: failures one to three return true, the fourth
    // returns false and resets the count. An arrival resets it too, so each journey starts with
    // the full number.
    if (!arrived && unsuccessfullMoveAttemptCount++ < mostRetries) return true;
    unsuccessfullMoveAttemptCount = 0;
    return false;
}

Vec2 CybernaticBeastBoss::CalculateVelocity() {
    const Vec3 position = GetTransform()->Position();
    // The exchange stores the present position while handing back the last one, so each call
    // covers the travel since the call before. The result is a direction without speed: 2 metres
    // straight ahead gives (0, 1).
    const Vec3 travel = Inverse(GetTransform()->Rotation()) * (position - std::exchange(previousPosition, position));
    const Vec3 direction = Normalized(Flat(travel));
    return {direction.x, direction.z};
}

void CybernaticBeastBoss::ToggleAim(bool state) {
    // A blend still running would go on writing the same weight. The new one starts from the
    // weight reached so far, so a change halfway does not jump.
    aimRigTween.Kill();
    aimRigTween = Tweens().Value(aimRig->weight, state ? 1 : 0, aimBlendSeconds,
                                 [this](float weight) { aimRig->weight = weight; });
    animator->SetBool("isAiming", state);
}

void CybernaticBeastBoss::StartShooting() {
    ToggleAim(true);
    isShooting = true;
    // A target must be set by now, as it is read here without the check that OnUpdate makes.
    TurnTo(targetTransform->Position(), turnSeconds);
    currentWeaponEntity->OnShootingStart();
    SetLocomotionValue(0, 0);
}

void CybernaticBeastBoss::StopShooting() {
    // The gun is told to stop only if it was firing, so this may be called at any time, as the
    // leap and the death do.
    if (std::exchange(isShooting, false)) currentWeaponEntity->OnShootingStop();
}

void CybernaticBeastBoss::Recoil() {
    // The gun is thrown back by 0.2 and slides to its rest offset within 0.1 seconds.
    Tweens().Value(recoilMetres, 0, recoilSeconds,
                   [this](float kick) { recoilConstraint->offset = intialRecoilOffset - axis::forward * kick; });
}

void CybernaticBeastBoss::JumpToHighArea() {
    isOnHighArea = true;
    // With three perches the index runs 0, 1, 2, 0, so none repeats before all have been used. The
    // list must not be empty, because the modulo divides by its size.
    JumpToPoint(jumpPoints.at(perchCount++ % jumpPoints.size()));
}

void CybernaticBeastBoss::JumpToGround() {
    isOnHighArea = false;
    JumpToPoint(groundPoint);
}

void CybernaticBeastBoss::JumpToPoint(Vec3 inZone) {
    // The agent goes off first, so that it does not steer the body while the leap moves it.
    navMeshAgent->SetEnabled(false);
    StopShooting();
    ToggleAim(false);
    // Kept in a field because the flight starts later, when the animation reports the take-off.
    targetJumpPoint = RoutePoint(*this, inZone);
    SetLocomotionValue(0, 0.3f);
    TurnTo(targetJumpPoint, turnSeconds).WithEase(Ease::Linear).OnComplete([this] {
        animator->SetBool("isJumping", true);
    });
}

void CybernaticBeastBoss::OnJumpStart() {
    // The clip's events can still arrive after death, and must not start a new leap then.
    if (isDead) return;
    jumpParticle->Play();
    SetLocomotionValue(0, 0);
    jumpTween =
        Tweens().Jump(this, targetJumpPoint, jumpHeight, 1, jumpSeconds).WithEase(Ease::OutQuad).OnUpdate([this] {
            // Clearing the flag before the flight is over lets the animator leave the jump in time
            // for the landing.
            if (jumpTween.Progress() > landingShare) animator->SetBool("isJumping", false);
        });
}

void CybernaticBeastBoss::OnJumpEnd() {
    if (isDead) return;
    jumpParticle->Play();
    TurnTo(targetTransform->Position(), turnBackSeconds)
        .Delay(landingRestSeconds)
        .WithEase(Ease::InOutQuad)
        .OnComplete([this] { OnJumpEndEvent.Raise(); });
}

// A leap is left to finish, so that the body does not hang in the air.
void CybernaticBeastBoss::OnDeath() {
    ToggleAim(false);
    StopShooting();
    // With the rig off, its constraints no longer bend the body while the death animation plays.
    rigBuilder->SetEnabled(false);
    // The barrel spin loops forever and would otherwise go on turning on the dead body.
    KillTweens(rotterTransform);
    PlayDeadAniamtion(deathLayer);
}

}  // namespace duskline
