#pragma once

#include "combat/body/move_type.h"
#include "core/zones/cover_type.h"
#include "engine/engine.h"

namespace duskline {

class AvatarAnimationController;
class AvatarRigController;
class AvatarWeaponController;
class CoverEntity;
class NavigationAgent;
class WeaponEntityGun;

/// The body that the player, the soldiers and the human bosses share. It moves, takes cover, aims, fires, reloads,
/// throws, vaults and dies when told to; it decides nothing. Durations are in seconds.
class AvatarEntity final : public Component {
public:
    Event<> OnStartAimingEvent;
    Event<> OnStopAimingEvent;
    Event<> OnShootEvent;
    /// Every frame while it fires.
    Event<> OnShootUpdateEvent;
    Event<> OnNeedToReloadEvent;
    Event<> OnReloadStartEvent;
    /// The magazine is full by then.
    Event<> OnReloadCompleteEvent;
    Event<Ref<CoverEntity>> OnEnterCoverEvent;
    Event<Ref<CoverEntity>> OnExitCoverEvent;

    /// Harmless twice.
    void Init();

    /// Does nothing without a gun in hand.
    void StartAimingWeapon(float duration);
    void StopAimingWeapon(float duration);
    void ResetAim();
    void SetWeaponAimTargetPosition(Vec3 position);
    void SetBodyAimTargetPosition(Vec3 position);

    void StartShooting();
    void StopShooting();
    /// Hides first, where there is cover to take. Ends with OnReloadCompleteEvent, once the clip has played and the gun
    /// has refilled its magazine.
    void StartReload();

    void SetCoverEntity(Ref<CoverEntity> cover);
    /// Calls back once the body has turned, or at once when nothing changes. Without a cover it ducks in place.
    void ToggleHideBehindCover(bool state, Callback<> onComplete = {});
    /// Turns the body within the character, on real time; an earlier turn is dropped with its callback.
    void SetBodyRotation(float yaw, float duration, Callback<> onComplete = {});

    /// Walks until within 0.4 m, reporting the distance left every frame. With `shouldLookAt` it faces where it goes,
    /// and ends turned like the target.
    void MoveToPoint(Ref<Transform> target, MoveType moveType, Callback<> onMoveComplete = {},
                     Callback<float> onMoveUpdate = {}, bool shouldLookAt = true);
    void StopMovement();
    void SetAgentMoveSpeed(MoveType moveType);
    void SetAgentAngularspeed(float degreesPerSecond);

    void VaultOverCover(Callback<> onComplete);
    /// Calls back at the moment of release.
    void ThrowThrowableObject(Callback<> onComplete, Ref<Transform> target);
    void Slash(Callback<> onComplete);
    void OnDeath();

    bool HasCover() const;
    bool CanTakeCover() const;
    Ref<CoverEntity> GetCoverEntity() const { return currentCoverEntity; }
    Ref<WeaponEntityGun> GetWeaponEntityGun() const;
    /// From StartReload until the reload is complete. The one answer for everything that asks after a reload.
    bool isReloading() const { return reloading; }
    bool isShooting() const;

    Ref<AvatarAnimationController> avatarAnimationController;
    Ref<AvatarRigController> avatarRigController;
    Ref<AvatarWeaponController> avatarWeaponController;
    Ref<NavigationAgent> navMeshAgent;
    /// What turns for cover, throws and vaults.
    Ref<Transform> bodyTransform;
    Ref<Transform> hipBoneTransform;
    Ref<CoverEntity> currentCoverEntity;
    CoverType currentCoverType = CoverType::None;
    ShoulderType currentShoulderType = ShoulderType::Right;
    /// Metres a second.
    float WalkSpeed = 10;
    float CourchSpeed = 10;
    float RunSpeed = 10;
    /// Degrees a second.
    float AngularSpeed = 10;
    bool AutoSetLocomotionValues = true;
    bool isHiddenBehindCover = false;
    bool IsAiming = false;
    bool isDead = false;

private:
    struct Move {
        Ref<Transform> target;
        Callback<> onComplete;
        Callback<float> onUpdate;
        bool shouldLookAt;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Reload();
    void OnMagazineFull(Ref<WeaponEntityGun> gun);
    Routine FinishReload(Ref<WeaponEntityGun> gun);
    void HideBehindCover(Callback<> onComplete);
    void LeaveCover(Callback<> onComplete);
    void StepAlongHighCover(Ref<Transform> point);
    float CoverYaw() const;
    Routine Travel(Move move);
    void Arrive(const Move& move);
    void Vault(Callback<> onComplete);
    void TurnForThrow(Vec3 target);

    bool InitializeOnStart = false;
    Ref<SceneObject> dummyAvatar;
    float vaultDistance = 1;

    /// The cover that it hid behind, which the current one may have replaced since.
    Ref<CoverEntity> enteredCover;
    Tween coverMoveTween;
    Tween throwTurnTween;
    Job moveRoutine;
    bool reloading = false;
    /// The gun that is refilling its magazine, until it says that it is full.
    Ref<WeaponEntityGun> refillingGun;
    Vec3 previousPosition;
    Vec2 smoothVelocity;
    float smoothVelocityClamp = 0.5f;
    bool isInitialized = false;
};

}  // namespace duskline
