#pragma once

#include "engine/engine.h"

namespace duskline {

class AnimationRigHolder;
class PositionConstraint;
class WeaponEntityGun;

enum class RigLayerWeaponPoseState { NONE, IDLE, AIM, Run, RELOAD };

/// Holds the gun at one of its poses, keeps the hands on its grips, and kicks both back at every shot.
class AvatarRigController final : public Component {
public:
    /// Blends over `duration` seconds; does nothing when that is the pose already.
    void SetWeaponPoseRigState(RigLayerWeaponPoseState state, float duration);
    RigLayerWeaponPoseState CurrentWeaponPoseState() const { return currentWeaponPoseState; }
    /// 0 leaves the hands to the clips, 1 puts them on the gun.
    void SetHandIKWeight(float value);
    void UpdateRigForNewGun(Ref<WeaponEntityGun> newGun);
    /// The amount of a gun's first shot holds for all its later ones.
    void Recoil(float recoilAmount);

    void ResetAimRigPoseZRotation();
    void ResetAimTargetPosition();
    void SetWeaponAimTargetPosition(Vec3 position);
    void SetBodyAimTargetPosition(Vec3 position);
    Ref<Transform> WeaponAimTargetTransform() const;

    void ToggleRigBuilder(bool enabled);
    bool IsRigBuilderEnabled() const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<PositionConstraint> PoseConstraint(RigLayerWeaponPoseState state) const;
    void ApplyPoseOffsets();
    void MoveHints(float fraction);
    void BuildRecoil(float amount);
    void EndRecoil();

    Ref<AnimationRigHolder> animationRigHolder;

    Ref<WeaponEntityGun> gun;
    RigLayerWeaponPoseState currentWeaponPoseState = RigLayerWeaponPoseState::NONE;
    /// The last pose that has elbow offsets of its own.
    RigLayerWeaponPoseState hintPose = RigLayerWeaponPoseState::IDLE;
    std::vector<Tween> weaponPoseWeightTweens;
    Tween handIkTween;
    Tween handRecoilSequence;
    Tween spineRecoilSequence;

    // As the template has them.
    Vec3 initialBodyAimTargetPosition;
    Vec3 initialWeaponIdlePoseOffset;
    Vec3 initialWeaponIdlePoseRotation;
    Vec3 initialWeaponRunPosePosition;
    Vec3 initialWeaponRunPoseRotation;
    Vec3 initialWeaponAimPoseOffset;
    // As the gun has them.
    Vec3 initialRightHandHintOffset;
    Vec3 initialLeftHandHintOffset;
};

}  // namespace duskline
