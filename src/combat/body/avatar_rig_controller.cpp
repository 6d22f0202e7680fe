/*
 * Sets up a humanoid's rig for the gun in hand and blends it between weapon poses. OnCreate notes
 * the rig's resting offsets, and UpdateRigForNewGun adds the gun's own to them.
 * SetWeaponPoseRigState then fades one layer in and the others out, moving the elbow hints along.
 * Recoil plays two sequences that hold offsets from the time they were built, so they must end
 * before a new gun changes those offsets.
 */
#include "combat/body/avatar_rig_controller.h"

#include "combat/body/animation_rig_holder.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "engine/rig/constraints.h"
#include "engine/rig/rig.h"

namespace duskline {

REGISTER_COMPONENT(AvatarRigController);

using enum RigLayerWeaponPoseState;

namespace {

constexpr float handIkSeconds = 0.2f;
/// For a recoil of 1: metres for the gun, degrees for the spine.
const Vec3 handKick{-0.002f, -0.002f, -0.03f};
const Vec3 spineKick{-1, 0, -1};

// The state with value 1 gets layer 0. A value of 0 gives -1, which matches no layer, so all of
// them fade out.
int LayerIndexOf(RigLayerWeaponPoseState state) {
    return static_cast<int>(state) - 1;
}

Tween MoveOffset(const TweenMaker& tweens, Ref<SourceConstraint> constraint, Vec3 from, Vec3 to, float seconds) {
    // Both ends are copied when the tween is made, so later changes to the offset do not shift it.
    // OutBack and OutElastic overshoot, so t can pass 1 on the way.
    return tweens.Value(0, 1, seconds, [=](float t) { constraint->offset = Mix(from, to, t); });
}

}  // namespace

void AvatarRigController::Describe(Fields& fields) {
    fields.Required("animationRigHolder", animationRigHolder);
}

// Must run before a gun is set up, while the offsets are still those of the rig alone.
void AvatarRigController::OnCreate() {
    initialBodyAimTargetPosition = animationRigHolder->BodyAimTargetTransform->LocalPosition();
    initialWeaponIdlePoseOffset = PoseConstraint(IDLE)->offset;
    initialWeaponIdlePoseRotation = animationRigHolder->WeaponIdleMultiRotationConstraint->offset;
    initialWeaponRunPosePosition = PoseConstraint(Run)->offset;
    initialWeaponRunPoseRotation = PoseConstraint(Run)->GetTransform()->LocalEuler();
    initialWeaponAimPoseOffset = PoseConstraint(AIM)->offset;
    // One slot per layer; SetWeaponPoseRigState loops over these slots.
    weaponPoseWeightTweens.resize(animationRigHolder->WeaponPoseRigLayers.size());
}

Ref<PositionConstraint> AvatarRigController::PoseConstraint(RigLayerWeaponPoseState state) const {
    // There is no entry for reload, so this must be asked for idle, aim or run.
    return animationRigHolder->WeaponMultiPositionConstraints[LayerIndexOf(state)];
}

void AvatarRigController::SetWeaponPoseRigState(RigLayerWeaponPoseState state, float duration) {
    // Asking for the current pose again leaves a running fade as it is, and the new duration has
    // no effect.
    if (std::exchange(currentWeaponPoseState, state) == state) return;
    // Neither of these two has hint offsets on the gun, so the hints stay with the pose before.
    if (state != NONE && state != RELOAD) hintPose = state;
    for (int i = 0; i < std::ssize(weaponPoseWeightTweens); ++i) {
        const Ref<RigLayer> layer = animationRigHolder->WeaponPoseRigLayers[i];
        const bool chosen = i == LayerIndexOf(state);
        weaponPoseWeightTweens[i].Kill();
        weaponPoseWeightTweens[i] = Tweens()
                                        .Value(layer->weight, chosen ? 1 : 0, duration,
                                               [this, layer, chosen](float weight) {
                                                   layer->weight = weight;
                                                   // Just the layer fading in moves the hints, so they
                                                   // are moved once per step and not by the fading
                                                   // layers too.
                                                   if (chosen) MoveHints(weight);
                                               })
                                        .WithEase(Ease::Linear);
    }
}

// Goes from where the hint is now, not from where the fade began, so it runs ahead of the weight:
// fractions of 0.5, 0.75 and 1 cover 0.5, 0.875 and all of the way. A gun lacking either hint has
// neither moved.
void AvatarRigController::MoveHints(float fraction) {
    if (!gun || !gun->RightHandIkHint || !gun->LeftHandIkHint) return;
    const auto& pose = hintPose == AIM   ? gun->AimRigOffsetData
                       : hintPose == Run ? gun->RunRigOffsetData
                                         : gun->IdleRigOffsetData;
    const auto move = [fraction](Ref<Transform> hint, Vec3 to) {
        hint->SetLocalPosition(Lerp(hint->LocalPosition(), to, fraction));
    };
    move(gun->RightHandIkHint, initialRightHandHintOffset + pose.RightHandIKHintOffset);
    move(gun->LeftHandIkHint, initialLeftHandHintOffset + pose.LeftHandIKHintOffset);
}

void AvatarRigController::SetHandIKWeight(float value) {
    const Ref<RigLayer> layer = animationRigHolder->HandIKLayer;
    handIkTween.Kill();
    handIkTween =
        Tweens().Value(layer->weight, value, handIkSeconds, [layer](float weight) { layer->weight = weight; });
}

void AvatarRigController::UpdateRigForNewGun(Ref<WeaponEntityGun> newGun) {
    // Must come first: it puts the constraints back at rest and drops sequences that would go on
    // writing the old gun's offsets.
    EndRecoil();
    gun = newGun;
    animationRigHolder->RightHandIkConstraint->target = gun->RightHandIkTarget;
    animationRigHolder->RightHandIkConstraint->hint = gun->RightHandIkHint;
    animationRigHolder->LeftHandIkConstraint->target = gun->LeftHandIkTarget;
    animationRigHolder->LeftHandIkConstraint->hint = gun->LeftHandIkHint;
    if (gun->RightHandIkHint) initialRightHandHintOffset = gun->RightHandIkHint->LocalPosition();
    if (gun->LeftHandIkHint) initialLeftHandHintOffset = gun->LeftHandIkHint->LocalPosition();
    ApplyPoseOffsets();
}

// Adds to the noted values, not to the current ones, so guns do not add up: with 0.1 at rest, a
// gun of 0.02 gives 0.12 and the next of 0.03 gives 0.13.
void AvatarRigController::ApplyPoseOffsets() {
    PoseConstraint(IDLE)->offset = initialWeaponIdlePoseOffset + gun->IdleRigOffsetData.Offset;
    animationRigHolder->WeaponIdleMultiRotationConstraint->offset =
        initialWeaponIdlePoseRotation + gun->IdleRigOffsetData.Rotation;
    PoseConstraint(AIM)->offset = initialWeaponAimPoseOffset + gun->AimRigOffsetData.Offset;
    PoseConstraint(Run)->offset = initialWeaponRunPosePosition + gun->RunRigOffsetData.Offset;
    PoseConstraint(Run)->GetTransform()->SetLocalEuler(initialWeaponRunPoseRotation + gun->RunRigOffsetData.Rotation);
}

// The first shot builds the sequences and later ones replay them. Completing before restarting
// makes a quick second shot kick from rest. The amount is used in building alone, so it holds
// until EndRecoil.
void AvatarRigController::Recoil(float recoilAmount) {
    if (!handRecoilSequence.IsActive()) return BuildRecoil(recoilAmount);
    for (const Tween& sequence : {handRecoilSequence, spineRecoilSequence}) {
        sequence.Complete();
        sequence.Restart();
    }
}

void AvatarRigController::BuildRecoil(float amount) {
    const Ref<SourceConstraint> hand = PoseConstraint(AIM);
    // The offset read here becomes the rest position to return to. An amount of 2 pushes the gun
    // back 0.06 metres in 0.1 seconds, and it returns over 1 second.
    const Vec3 handBack = hand->offset + handKick * amount;
    // Kept alive after it finishes, so that Recoil still finds it active and can restart it.
    handRecoilSequence = Tweens().Sequence().KeepAlive();
    handRecoilSequence.Append(MoveOffset(Tweens(), hand, hand->offset, handBack, 0.1f).WithEase(Ease::InOutQuad));
    handRecoilSequence.Append(MoveOffset(Tweens(), hand, handBack, hand->offset, 1).WithEase(Ease::OutBack));

    const Ref<SourceConstraint> spine = animationRigHolder->SpineAimConstraint;
    const Vec3 spineBack = spine->offset + spineKick * amount;
    spineRecoilSequence = Tweens().Sequence().KeepAlive();
    spineRecoilSequence.Append(MoveOffset(Tweens(), spine, spine->offset, spineBack, 1).WithEase(Ease::OutElastic));
    spineRecoilSequence.Append(MoveOffset(Tweens(), spine, spineBack, spine->offset, 15));
}

void AvatarRigController::EndRecoil() {
    for (const Tween& sequence : {handRecoilSequence, spineRecoilSequence}) {
        // Killing alone would freeze the kick halfway. ApplyPoseOffsets rewrites the hand's
        // offset, but nothing else here resets the spine's.
        sequence.Complete();
        sequence.Kill();
    }
}

void AvatarRigController::ResetAimRigPoseZRotation() {
    const Ref<Transform> pose = animationRigHolder->AimRigPose;
    // Keeps x and y and clears z: (10, 20, 30) becomes (10, 20, 0).
    pose->SetLocalEuler(pose->LocalEuler() * Vec3(1, 1, 0));
}

void AvatarRigController::ResetAimTargetPosition() {
    // Returns to a local position, so the target follows the body again after
    // SetBodyAimTargetPosition placed it in the world.
    animationRigHolder->BodyAimTargetTransform->SetLocalPosition(initialBodyAimTargetPosition);
}

void AvatarRigController::SetWeaponAimTargetPosition(Vec3 position) {
    WeaponAimTargetTransform()->SetPosition(position);
}
void AvatarRigController::SetBodyAimTargetPosition(Vec3 position) {
    animationRigHolder->BodyAimTargetTransform->SetPosition(position);
}
Ref<Transform> AvatarRigController::WeaponAimTargetTransform() const {
    return animationRigHolder->WeaponAimTargetTransform;
}
void AvatarRigController::ToggleRigBuilder(bool enabled) {
    animationRigHolder->RigBuilder->SetEnabled(enabled);
}
bool AvatarRigController::IsRigBuilderEnabled() const {
    return animationRigHolder->RigBuilder->IsEnabled();
}

}  // namespace duskline
