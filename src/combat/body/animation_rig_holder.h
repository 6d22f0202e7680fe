#pragma once

#include "engine/engine.h"

namespace duskline {

class AimConstraint;
class PositionConstraint;
class Rig;
class RigLayer;
class RotationConstraint;
class TwoBoneIk;

/// The pieces of a humanoid's rig that code adjusts.
class AnimationRigHolder final : public Component {
public:
    Ref<Rig> RigBuilder;
    /// Idle, aim, run and reload.
    std::vector<Ref<RigLayer>> WeaponPoseRigLayers;
    /// Idle, aim and run.
    std::vector<Ref<PositionConstraint>> WeaponMultiPositionConstraints;
    Ref<RotationConstraint> WeaponIdleMultiRotationConstraint;
    Ref<RigLayer> HandIKLayer;
    Ref<AimConstraint> SpineAimConstraint;
    Ref<TwoBoneIk> RightHandIkConstraint;
    Ref<TwoBoneIk> LeftHandIkConstraint;
    Ref<Transform> AimRigPose;
    Ref<Transform> BodyAimTargetTransform;
    Ref<Transform> WeaponAimTargetTransform;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
