#pragma once

#include "enemies/bosses/walking_body.h"

namespace duskline {

class CybernaticBeastAnimationEvent;
class ParticleEmitter;
class PositionConstraint;
class Rig;
class RigLayer;
class WeaponEntityGun;
struct RoamingPointInfo;
struct WeaponData;

/// The beast's body: it prowls, leaps between the ground and its perches, and works the gun on its back.
class CybernaticBeastBoss final : public WalkingBody {
public:
    /// It has landed, and faces its target again.
    Event<> OnJumpEndEvent;

    /// Walks to a free roaming point of the zone. After four failures in a row it completes where it stands.
    void MoveToRandomPosition(Callback<> onComplete);
    void StartShooting();
    void StopShooting();
    /// To the next of its shuffled perches.
    void JumpToHighArea();
    void JumpToGround();
    void OnDeath();
    /// Holds only while it has no target to follow.
    void SetAimTargetPosition(Vec3 position) { aimTransform->SetPosition(position); }
    /// The direction in which it has moved since the last call, as seen by itself: x to its right, y ahead.
    Vec2 CalculateVelocity();
    /// For trying it out: walks to a point nearby, and opens fire there.
    void DEBUG_MoveToRandomPosition();

    Ref<WeaponEntityGun> currentWeaponEntity;
    bool isOnHighArea = false;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    /// Counts a failed move, and tells whether to try another.
    bool ShouldRetry(bool arrived);
    void SetupGun();
    void ToggleAim(bool state);
    void Recoil();
    void SetLocomotionValue(float xVelocity, float yVelocity);
    void JumpToPoint(Vec3 inZone);
    void OnJumpStart();
    void OnJumpEnd();

    /// The gun's barrels.
    Ref<Transform> rotterTransform;
    Ref<CybernaticBeastAnimationEvent> animationEvent;
    Ref<Rig> rigBuilder;
    Ref<RigLayer> aimRig;
    /// What the rig and the gun aim at.
    Ref<Transform> aimTransform;
    Ref<PositionConstraint> recoilConstraint;
    Asset<WeaponData> weaponData;
    /// Relative to the zone.
    Vec3 groundPoint;
    std::vector<Vec3> jumpPoints;
    Ref<ParticleEmitter> jumpParticle;

    std::size_t perchCount = 0;
    Vec3 targetJumpPoint;
    Vec3 previousPosition;
    Vec3 intialRecoilOffset;
    std::shared_ptr<RoamingPointInfo> _myCurrentRoamingPointInfo;
    int unsuccessfullMoveAttemptCount = 0;
    bool isShooting = false;
    Tween aimRigTween;
    Tween jumpTween;
};

}  // namespace duskline
