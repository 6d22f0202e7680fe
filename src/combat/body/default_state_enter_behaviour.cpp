#include "combat/body/avatar_animation_event_handler.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace duskline {

/// On the default state of an action layer: reports, after a moment, that the layer has come to rest there.
class DefaultStateEnterBehaviour final : public StateBehaviour {
    static constexpr float delay = 0.1f;

    void OnEnter(Animator&) override { timer = delay; }

    void OnUpdate(Animator& animator, int layer, float seconds) override {
        if (timer <= 0) return;
        timer -= seconds;
        if (timer <= 0) animator.Get<AvatarAnimationEventHandler>()->OnEnterDefaultStateEvent.Raise(layer);
    }

    float timer = 0;
};

REGISTER_STATE_BEHAVIOUR(DefaultStateEnterBehaviour);

}  // namespace duskline
