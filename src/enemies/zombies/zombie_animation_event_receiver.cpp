/*
 * Turns the named actions of a zombie's clips into events for the other components, or into voice
 * sounds at the zombie's own pitch, and the animator's root motion into travel for each frame.
 */
#include "enemies/zombies/zombie_animation_event_receiver.h"

#include "engine/animation/animator.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float voiceVolume = 0.5f;

}  // namespace

REGISTER_COMPONENT(ZombieAnimationEventReceiver);

// The strings are the names under which the actions are found, so a changed string cuts off
// whatever still uses the old one.
void ZombieAnimationEventReceiver::Describe(Fields& fields) {
    fields.Optional("voicePitch", voicePitch);
    fields.Action("OnAttack", this, &ZombieAnimationEventReceiver::OnAttack);
    fields.Action("OnAttackAnimationComplete", this, &ZombieAnimationEventReceiver::OnAttackAnimationComplete);
    fields.Action("OnKnockBackComplete", this, &ZombieAnimationEventReceiver::OnKnockBackComplete);
    fields.Action("OnStandUp", this, &ZombieAnimationEventReceiver::OnStandUp);
    fields.Action("Growl", this, &ZombieAnimationEventReceiver::Growl);
    fields.Action("Scream", this, &ZombieAnimationEventReceiver::Scream);
}

void ZombieAnimationEventReceiver::OnCreate() {
    // The animator reports a position, and subscribers want a step: a root at x 3.02 with the
    // object at 3.00 gives 0.02.
    Get<Animator>()->OnRootMotion.Subscribe(
        this, [this](Vec3 root) { OnAnimatorMoveEvent.Raise(root - GetTransform()->Position()); });
}

void ZombieAnimationEventReceiver::Growl() {
    PlaySound(AudioID::ZombieHit, voiceVolume, voicePitch);
}

void ZombieAnimationEventReceiver::Scream() {
    PlaySound(AudioID::ZombieScream, voiceVolume, voicePitch);
}

}  // namespace duskline
