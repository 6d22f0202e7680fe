#pragma once

#include "engine/engine.h"

namespace duskline {

class Animator;

/// Sits beside a zombie's animator, and passes on its clips' events and travel.
class ZombieAnimationEventReceiver final : public Component {
public:
    /// The frame at which a strike lands.
    Event<> OnAttackEvent;
    Event<> OnAttackAnimationCompleteEvent;
    Event<> OnKnockBackCompleteEvent;
    Event<> OnStandUpEvent;
    /// Carries how far the clips have travelled in this frame, in world space.
    Event<Vec3> OnAnimatorMoveEvent;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void OnAttack() { OnAttackEvent.Raise(); }
    void OnAttackAnimationComplete() { OnAttackAnimationCompleteEvent.Raise(); }
    void OnKnockBackComplete() { OnKnockBackCompleteEvent.Raise(); }
    void OnStandUp() { OnStandUpEvent.Raise(); }
    void Growl();
    void Scream();

    /// Below 1 for a big throat.
    float voicePitch = 1;
};

}  // namespace duskline
