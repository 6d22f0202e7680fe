/*
 * Binds the parts of a humanoid's rig to named fields and checks the length of its two lists,
 * which AvatarRigController indexes by weapon pose.
 */
#include "combat/body/animation_rig_holder.h"

#include "engine/rig/constraints.h"
#include "engine/rig/rig.h"

namespace duskline {

REGISTER_COMPONENT(AnimationRigHolder);

void AnimationRigHolder::Describe(Fields& fields) {
    fields.Required("RigBuilder", RigBuilder);
    fields.Required("WeaponPoseRigLayers", WeaponPoseRigLayers);
    fields.Required("WeaponMultiPositionConstraints", WeaponMultiPositionConstraints);
    fields.Required("WeaponIdleMultiRotationConstraint", WeaponIdleMultiRotationConstraint);
    fields.Required("HandIKLayer", HandIKLayer);
    fields.Required("SpineAimConstraint", SpineAimConstraint);
    fields.Required("RightHandIkConstraint", RightHandIkConstraint);
    fields.Required("LeftHandIkConstraint", LeftHandIkConstraint);
    fields.Required("AimRigPose", AimRigPose);
    fields.Required("BodyAimTargetTransform", BodyAimTargetTransform);
    fields.Required("WeaponAimTargetTransform", WeaponAimTargetTransform);
    // Position in the list decides the pose: AvatarRigController takes the state's value minus one
    // as the index, so reordering the entries would swap poses.
    fields.Expect(WeaponPoseRigLayers.size() == 4, "WeaponPoseRigLayers", "lists idle, aim, run and reload");
    // Reload has a layer but no position constraint, hence one entry fewer.
    fields.Expect(WeaponMultiPositionConstraints.size() == 3, "WeaponMultiPositionConstraints",
                  "lists idle, aim and run");
}

}  // namespace duskline
