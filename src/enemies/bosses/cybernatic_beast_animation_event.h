#pragma once

#include "engine/engine.h"

namespace duskline {

/// Beside the beast's animator: relays the take-off and the landing of its jump clip.
class CybernaticBeastAnimationEvent final : public Component {
public:
    Event<> OnJumpStartEvent;
    Event<> OnJumpEndEvent;

private:
    void Describe(Fields& fields) override;
    void OnJumpStart() { OnJumpStartEvent.Raise(); }
    void OnJumpEnd() { OnJumpEndEvent.Raise(); }
};

}  // namespace duskline
