/*
 * Carries out orders for a humanoid by keeping its animation, rig, weapon and navigation agent in
 * step. A reload may hide the body first, then runs the clip and the gun side by side and ends
 * when both are done. A move leaves cover, follows the agent in a routine and ends in Arrive.
 * Cover, throws and vaults turn or lift bodyTransform inside the character, while steps and travel
 * move the character itself. Delayed steps ask for isDead, since death can come while they wait.
 * Init must run before the weapon's events are passed on.
 */
#include "combat/body/avatar_entity.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_rig_controller.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/zones/cover_entity.h"
#include "engine/navigation/navigation_agent.h"

namespace duskline {

REGISTER_COMPONENT(AvatarEntity);

namespace {

using WeaponPose = RigLayerWeaponPoseState;

constexpr float arrivalDistance = 0.4f;
constexpr float arrivalTurnSeconds = 0.2f;
// Share of the remaining gap closed per second of frame time: at 0.02 seconds a frame, 15 * 0.02 =
// 0.3 of it.
constexpr float velocitySmoothing = 15;
constexpr float walkBlend = 0.5f;
constexpr float runBlend = 1;
constexpr float lowerGunSeconds = 0.2f;
constexpr float runPoseSeconds = 0.1f;
constexpr float bodyTurnSeconds = 0.1f;
constexpr float coverStepSeconds = 0.2f;
// Cover yaws are in degrees, relative to the character and not to the world.
constexpr float lowCoverRightYaw = 135;
constexpr float lowCoverLeftYaw = 270;
constexpr float highCoverYaw = 180;
constexpr float vaultLift = 0.15f;
constexpr float throwTurnSeconds = 0.3f;
constexpr float throwTurnBackDelay = 0.9f;

}  // namespace

void AvatarEntity::Describe(Fields& fields) {
    fields.Optional("InitializeOnStart", InitializeOnStart);
    fields.Optional("AutoSetLocomotionValues", AutoSetLocomotionValues);
    fields.Required("avatarAnimationController", avatarAnimationController);
    fields.Required("avatarRigController", avatarRigController);
    fields.Required("avatarWeaponController", avatarWeaponController);
    fields.Optional("dummyAvatar", dummyAvatar);
    fields.Required("navMeshAgent", navMeshAgent);
    fields.Optional("WalkSpeed", WalkSpeed);
    fields.Optional("CourchSpeed", CourchSpeed);
    fields.Optional("RunSpeed", RunSpeed);
    fields.Optional("AngularSpeed", AngularSpeed);
    fields.Required("bodyTransform", bodyTransform);
    fields.Required("hipBoneTransform", hipBoneTransform);
    fields.Optional("vaultDistance", vaultDistance);
}

void AvatarEntity::OnCreate() {
    // Gives the first update a real position to measure from; otherwise the distance from the
    // origin would count as movement.
    previousPosition = GetTransform()->Position();
    if (dummyAvatar) dummyAvatar->DestroyObject();
}

void AvatarEntity::OnStart() {
    if (InitializeOnStart) Init();
}

void AvatarEntity::Init() {
    // The flag is set and tested in one step, so a second call returns before it can subscribe
    // twice.
    if (std::exchange(isInitialized, true)) return;
    avatarWeaponController->Init();
    avatarWeaponController->OnShootUpdateEvent.Subscribe(this, [this] {
        if (isShooting() && !isReloading()) OnShootUpdateEvent.Raise();
    });
    avatarWeaponController->OnShootEvent.Subscribe(this, [this] { OnShootEvent.Raise(); });
    avatarWeaponController->OnNeedToReloadEvent.Subscribe(this, [this] { OnNeedToReloadEvent.Raise(); });
    navMeshAgent->angularSpeed = AngularSpeed;
    navMeshAgent->SetEnabled(true);
}

// Works from the distance really covered, so steps made by tweens animate the legs as well as the
// agent's. A frame without elapsed time is skipped, because the movement is divided by it.
void AvatarEntity::OnUpdate() {
    if (isDead || !AutoSetLocomotionValues || Time::Delta() <= 0) return;
    const Vec3 position = GetTransform()->Position();
    const Vec3 moved = Flat(position - std::exchange(previousPosition, position)) / Time::Delta();
    // Keeps the direction alone, as the body sees it; the size comes from smoothVelocityClamp.
    // Walking straight ahead tends to (0, 0.5) and running to (0, 1), whatever the speed in
    // metres.
    const Vec3 heading = Normalized(Inverse(bodyTransform->Rotation()) * moved);
    const Vec2 velocity = Vec2(heading.x, heading.z) * smoothVelocityClamp;
    smoothVelocity = Lerp(smoothVelocity, velocity, Time::Delta() * velocitySmoothing);
    avatarAnimationController->SetMovementVelocity(smoothVelocity.x, smoothVelocity.y);
}

bool AvatarEntity::HasCover() const {
    return static_cast<bool>(currentCoverEntity);
}
// Stricter than HasCover: a cover can be set and still not be one to hide behind.
bool AvatarEntity::CanTakeCover() const {
    return currentCoverEntity && currentCoverEntity->ShouldTakeCover;
}
Ref<WeaponEntityGun> AvatarEntity::GetWeaponEntityGun() const {
    return avatarWeaponController->currentWeaponEntityGun;
}
bool AvatarEntity::isShooting() const {
    return avatarWeaponController->IsShooting;
}

void AvatarEntity::StartAimingWeapon(float duration) {
    // Already aiming, so just the pose is asked for again, as running may have replaced it. No
    // second event is raised.
    if (IsAiming) return avatarRigController->SetWeaponPoseRigState(WeaponPose::AIM, duration);
    if (!avatarWeaponController->IsHoldingAGun()) return;
    IsAiming = true;
    avatarRigController->ResetAimRigPoseZRotation();
    avatarAnimationController->ToggleAim(true);
    avatarRigController->SetWeaponPoseRigState(WeaponPose::AIM, duration);
    OnStartAimingEvent.Raise();
}

void AvatarEntity::StopAimingWeapon(float duration) {
    if (!IsAiming || !avatarWeaponController->IsHoldingAGun()) return;
    IsAiming = false;
    avatarRigController->SetWeaponPoseRigState(WeaponPose::IDLE, duration);
    avatarAnimationController->ToggleAim(false);
    OnStopAimingEvent.Raise();
}

void AvatarEntity::ResetAim() {
    avatarRigController->ResetAimTargetPosition();
}
void AvatarEntity::SetWeaponAimTargetPosition(Vec3 position) {
    avatarRigController->SetWeaponAimTargetPosition(position);
}
void AvatarEntity::SetBodyAimTargetPosition(Vec3 position) {
    avatarRigController->SetBodyAimTargetPosition(position);
}

void AvatarEntity::StartShooting() {
    if (isShooting() || isReloading()) return;
    // Raises the gun at once, without setting IsAiming or raising the aiming event.
    avatarRigController->SetWeaponPoseRigState(WeaponPose::AIM, 0);
    avatarWeaponController->OnShootingStart();
}

void AvatarEntity::StopShooting() {
    if (isShooting()) avatarWeaponController->OnShootingStop();
}

void AvatarEntity::StartReload() {
    // Set before hiding, so that isReloading already holds during the turn into cover and
    // StartShooting refuses.
    reloading = true;
    if (!CanTakeCover() || isHiddenBehindCover) return Reload();
    HideBehindCover({});
    // Not the turn's callback: a later turn would drop that, and the gun would stay empty.
    AfterRealTime(bodyTurnSeconds, [this] {
        // Death may come during the turn.
        if (!isDead) Reload();
    });
}

void AvatarEntity::Reload() {
    // The callbacks below hold on to this gun, because the one in hand may change before the
    // reload ends.
    const Ref<WeaponEntityGun> gun = GetWeaponEntityGun();
    refillingGun = gun;
    // Drops the subscription of an earlier reload of the same gun, so handlers do not pile up.
    gun->OnReloadCompleteEvent.UnsubscribeAll(this);
    gun->OnReloadCompleteEvent.Subscribe(this, [this, gun] { OnMagazineFull(gun); });
    avatarAnimationController->NeedToReload();
    // Lowering the gun asks for the idle pose, so it must come before the reload pose is set
    // below, or idle would win.
    StopAimingWeapon(lowerGunSeconds);
    StopShooting();
    avatarWeaponController->OnReloadStart();
    avatarRigController->SetHandIKWeight(0);
    avatarRigController->SetWeaponPoseRigState(WeaponPose::RELOAD, 0);
    // The sitting clip plays only in the cover pose, and the clip's speed must be worked out for the one that plays.
    avatarAnimationController->PlayReload(isHiddenBehindCover ? currentCoverType : CoverType::None,
                                          avatarWeaponController->ReloadDuration(),
                                          {this, [this, gun] { StartRoutine(FinishReload(gun)); }});
    OnReloadStartEvent.Raise();
}

// A report from a gun other than the awaited one changes nothing.
void AvatarEntity::OnMagazineFull(Ref<WeaponEntityGun> gun) {
    if (gun == refillingGun) refillingGun = {};
}

// Started when the clip completes, so with the wait below the reload ends at the later of clip and
// gun.
Routine AvatarEntity::FinishReload(Ref<WeaponEntityGun> gun) {
    // The gun times its own reload, and may be a frame behind the clip; it refills just after it says it is done.
    co_await Until([this] { return !refillingGun; });
    if (isDead) co_return;
    avatarRigController->SetHandIKWeight(1);
    // If the weapon was swapped meanwhile, the pose belongs to the new one and is left alone.
    if (gun == GetWeaponEntityGun()) avatarRigController->SetWeaponPoseRigState(WeaponPose::IDLE, 0);
    // Cleared before the event, so that a listener can start shooting right away; StartShooting
    // refuses while this is set.
    reloading = false;
    OnReloadCompleteEvent.Raise();
}

void AvatarEntity::SetCoverEntity(Ref<CoverEntity> cover) {
    // Assigned first, because CanTakeCover reads it. Without a usable cover the type becomes None
    // and the shoulder keeps its last value.
    currentCoverEntity = cover;
    currentCoverType = CanTakeCover() ? cover->coverType : CoverType::None;
    if (CanTakeCover()) currentShoulderType = cover->shoulderType;
}

void AvatarEntity::ToggleHideBehindCover(bool state, Callback<> onComplete) {
    if (state == isHiddenBehindCover) return onComplete();
    if (state) {
        HideBehindCover(onComplete);
    } else {
        LeaveCover(onComplete);
    }
}

void AvatarEntity::HideBehindCover(Callback<> onComplete) {
    const bool isLeft = currentCoverEntity && currentCoverEntity->shoulderType == ShoulderType::Left;
    isHiddenBehindCover = true;
    // Remembered for leaving: by then SetCoverEntity may already have put the next cover in
    // currentCoverEntity.
    enteredCover = currentCoverEntity;
    avatarAnimationController->HideBehindCover(currentCoverType == CoverType::Low, isLeft);
    StopShooting();
    StopAimingWeapon(lowerGunSeconds);
    // Matters when the body fired without aiming: StartShooting raised the pose but not IsAiming,
    // so StopAimingWeapon did nothing. After a real stop the pose is idle already, and the 0.2
    // second fade runs on.
    avatarRigController->SetWeaponPoseRigState(WeaponPose::IDLE, 0);
    // SetCoverEntity gives the type High just for a cover that can be taken, so there is a cover
    // to read the point from.
    if (currentCoverType == CoverType::High) StepAlongHighCover(enteredCover->CoverPoint);
    SetBodyRotation(CoverYaw(), bodyTurnSeconds, onComplete);
    OnEnterCoverEvent.Raise(enteredCover);
}

void AvatarEntity::LeaveCover(Callback<> onComplete) {
    isHiddenBehindCover = false;
    if (enteredCover && enteredCover->ShouldTakeCover && enteredCover->coverType == CoverType::High) {
        StepAlongHighCover(enteredCover->UncoverPoint);
    }
    avatarAnimationController->UnhideFromCover();
    SetBodyRotation(0, bodyTurnSeconds, onComplete);
    OnExitCoverEvent.Raise(enteredCover);
}

void AvatarEntity::StepAlongHighCover(Ref<Transform> point) {
    // A step in and a step out can overlap, and two tweens would pull the character to different
    // points.
    coverMoveTween.Kill();
    coverMoveTween = Tweens().Move(this, point->Position(), coverStepSeconds);
}

// High cover and ducking without cover both give 180. Low cover gives 135 for a right shoulder and
// 270 for a left one, or 0 once the cover can no longer be taken.
float AvatarEntity::CoverYaw() const {
    if (currentCoverType != CoverType::Low) return highCoverYaw;
    if (!CanTakeCover()) return 0;
    return currentShoulderType == ShoulderType::Right ? lowCoverRightYaw : lowCoverLeftYaw;
}

void AvatarEntity::SetBodyRotation(float yaw, float duration, Callback<> onComplete) {
    KillTweens(bodyTransform);
    // The pending turn back after a throw is a delayed call kept in its own field. Left running,
    // it would later turn the body to the cover yaw again.
    throwTurnTween.Kill();
    Tweens()
        .RotateLocal(bodyTransform, Vec3(0, yaw, 0), duration)
        .WithEase(Ease::Linear)
        .Unscaled()
        .OnComplete(onComplete);
}

void AvatarEntity::MoveToPoint(Ref<Transform> target, MoveType moveType, Callback<> onMoveComplete,
                               Callback<float> onMoveUpdate, bool shouldLookAt) {
    // Ends the earlier move without its completion callback, before the new one sets speed and
    // pose.
    StopMovement();
    const bool hurries = moveType == MoveType::Run || moveType == MoveType::Crouch;
    if (hurries && avatarWeaponController->IsHoldingAGun()) {
        avatarRigController->SetWeaponPoseRigState(WeaponPose::Run, runPoseSeconds);
    }
    avatarAnimationController->ToggleCrouchMoving(moveType == MoveType::Crouch);
    SetAgentMoveSpeed(moveType);
    // With a turning speed of 0 the agent moves the character without changing where it faces.
    SetAgentAngularspeed(shouldLookAt ? AngularSpeed : 0);
    const Move move{target, onMoveComplete, onMoveUpdate, shouldLookAt};
    // Out of cover this calls back at once and the travel starts within this call; otherwise it
    // waits for the 0.1 second turn. OnDeath does not stop that turn, hence the test for isDead.
    ToggleHideBehindCover(false, {this, [this, move] {
                                      if (!isDead) moveRoutine = StartRoutine(Travel(move));
                                  }});
}

Routine AvatarEntity::Travel(Move move) {
    // A step out of high cover may still be running and would fight the agent over the position.
    coverMoveTween.Kill();
    // Arrive switched the agent off and StopMovement may have halted it, so both are undone before
    // a destination is given.
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetStopped(false);
    // A turn of its own: the end of a vault may still be lowering the body.
    Tweens().RotateLocal(bodyTransform, Vec3(), bodyTurnSeconds).WithEase(Ease::Linear).Unscaled();
    navMeshAgent->SetDestination(move.target->Position());
    float distance = 0;
    // Reports at least once and waits at least one frame, even when already there: at 0.3 metres
    // it reports 0.3, waits, then arrives.
    do {
        distance = Distance(GetTransform()->Position(), move.target->Position());
        move.onUpdate(distance);
        co_await NextFrame();
    } while (distance > arrivalDistance);
    Arrive(move);
}

void AvatarEntity::Arrive(const Move& move) {
    // Cleared before the callback, so that a running routine afterwards can only be a move the
    // callback began.
    moveRoutine = {};
    navMeshAgent->SetEnabled(false);
    avatarAnimationController->ToggleCrouchMoving(false);
    move.onComplete();
    // The callback may have sent it on already, and then the agent does the turning.
    if (move.shouldLookAt && !moveRoutine.IsRunning())
        Tweens().Rotate(this, move.target->Rotation(), arrivalTurnSeconds);
}

void AvatarEntity::StopMovement() {
    if (!moveRoutine.IsRunning()) return;
    moveRoutine.Stop();
    // OnDeath switches the agent off before it calls this, so the agent may be disabled here.
    if (navMeshAgent->IsEnabled()) navMeshAgent->SetStopped(true);
}

void AvatarEntity::SetAgentMoveSpeed(MoveType moveType) {
    if (moveType == MoveType::Stationary) return;
    const bool walks = moveType == MoveType::Walk;
    navMeshAgent->speed = walks ? WalkSpeed : moveType == MoveType::Run ? RunSpeed : CourchSpeed;
    // Crouching has its own speed but shares the run blend of 1.
    smoothVelocityClamp = walks ? walkBlend : runBlend;
}

void AvatarEntity::SetAgentAngularspeed(float degreesPerSecond) {
    navMeshAgent->angularSpeed = degreesPerSecond;
}

void AvatarEntity::VaultOverCover(Callback<> onComplete) {
    StopAimingWeapon(0);
    StopShooting();
    // The vault waits until the body has turned straight, or starts at once when it was not
    // hidden.
    ToggleHideBehindCover(false, {this, [this, onComplete] { Vault(onComplete); }});
}

void AvatarEntity::Vault(Callback<> onComplete) {
    // Index of the y axis.
    constexpr int height = 1;
    const Vec3 landing = GetTransform()->Position() + GetTransform()->Forward() * vaultDistance;
    avatarAnimationController->PlayVaultOver();
    // The body rises 0.15 over the first 0.5 seconds. The character crosses from 0.3 to 0.9, and
    // the body sinks from 0.7 to 1.0, so onComplete runs about 0.1 seconds before the body is
    // down.
    Tweens().MoveLocalAxis(bodyTransform, height, vaultLift, 0.5f);
    Tweens().Move(this, landing, 0.6f).Delay(0.3f).WithEase(Ease::Linear).OnComplete(onComplete);
    // In a sequence, so that no turn of the body can kill it and leave the body in the air.
    Tweens().Sequence().Insert(0.7f, Tweens().MoveLocalAxis(bodyTransform, height, 0, 0.3f));
}

void AvatarEntity::ThrowThrowableObject(Callback<> onComplete, Ref<Transform> target) {
    // Rig state and weapon are noted now, so that the release restores exactly what was changed
    // here, even if another weapon is current by then.
    const bool rigged = avatarRigController->IsRigBuilderEnabled();
    const Ref<WeaponBase> weapon = avatarWeaponController->currentWeapon;
    if (rigged) avatarRigController->SetHandIKWeight(0);
    if (weapon) weapon->SetActive(false);
    // The target is read here alone, so a throw outside cover makes no use of it.
    if (isHiddenBehindCover) TurnForThrow(target->Position());
    const auto release = [this, rigged, weapon, onComplete] {
        if (rigged) avatarRigController->SetHandIKWeight(1);
        if (weapon) weapon->SetActive(true);
        onComplete();
    };
    avatarAnimationController->PlayThrowAnimation({this, release});
}

void AvatarEntity::TurnForThrow(Vec3 target) {
    Tweens().LookAt(bodyTransform, target, throwTurnSeconds, true);
    // The yaw is worked out when the turn back begins, 0.9 seconds on, so a cover set in the
    // meantime counts.
    const auto turnBack = [this] { Tweens().RotateLocal(bodyTransform, Vec3(0, CoverYaw(), 0), throwTurnSeconds); };
    throwTurnTween.Kill();
    throwTurnTween = Tweens().DelayedCall(throwTurnBackDelay, turnBack).Unscaled();
}

void AvatarEntity::Slash(Callback<> onComplete) {
    avatarAnimationController->PlaySlashAnimation(onComplete);
}

void AvatarEntity::OnDeath() {
    // A second death would play the clip again.
    if (std::exchange(isDead, true)) return;
    navMeshAgent->SetEnabled(false);
    avatarAnimationController->PlayDeathAnimation();
    // With the rig off, its constraints no longer bend the death clip.
    avatarRigController->ToggleRigBuilder(false);
    StopAimingWeapon(lowerGunSeconds);
    StopShooting();
    // Ends movement of the character itself, such as a cover step or a vault, where it died.
    // Tweens of bodyTransform are not addressed.
    KillTweens(GetTransform());
    throwTurnTween.Kill();
    StopMovement();
}

}  // namespace duskline
