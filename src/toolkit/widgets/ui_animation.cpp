/*
 * Springs an element to a pressed pose and back to a remembered rest pose. OnCreate records the
 * rest pose, a press scales and may turn the element, and the release returns it. Each step first
 * completes the tweens under way, so that the next starts from a finished pose.
 */
#include "toolkit/widgets/ui_animation.h"

#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(UIAnimation);

namespace {

constexpr float pressOvershoot = 1.2f;
constexpr float releaseOvershoot = 2;

}  // namespace

void UIAnimation::Describe(Fields& fields) {
    fields.Optional("audioID", audioID);
    fields.Optional("myTransform", myTransform);
    fields.Optional("duration", duration);
    fields.Optional("scaleMultiplier", scaleMultiplier);
    fields.Optional("rotate", rotate);
    fields.Optional("rotAmount", rotAmount);
    fields.Optional("rotDuration", rotDuration);
}

void UIAnimation::OnCreate() {
    if (!myTransform) myTransform = GetTransform();
    RememberRestPose();
}

void UIAnimation::RememberRestPose() {
    initialScale = myTransform->LocalScale();
    initialRotation = myTransform->LocalEuler();
}

void UIAnimation::OnPointerDown(const Pointer&) {
    // The press multiplies the scale it finds. Reading it in the middle of a release spring would
    // give a pressed size that depends on timing.
    CompleteTweens(myTransform);
    if (initialScale == Vec3()) RememberRestPose();  // It was created hidden, and has popped in since.
    // The tilt is an absolute local angle and is not added to the rest rotation.
    SpringTo(myTransform->LocalScale() * scaleMultiplier, {0, 0, rotAmount}, pressOvershoot);
}

void UIAnimation::OnPointerUp(const Pointer&) {
    CompleteTweens(myTransform);
    SpringTo(initialScale, initialRotation, releaseOvershoot);
}

void UIAnimation::OnPointerClick(const Pointer&) {
    PlaySound(audioID);
}

void UIAnimation::SpringTo(Vec3 scale, Vec3 angles, float turnOvershoot) {
    // Unscaled tweens let buttons respond while game time is slowed or stopped.
    Tweens().Scale(myTransform, scale, duration).WithEase(Ease::OutBack).Unscaled();
    if (rotate)
        Tweens().RotateLocal(myTransform, angles, rotDuration).WithEase(Ease::OutBack, turnOvershoot).Unscaled();
}

}  // namespace duskline
