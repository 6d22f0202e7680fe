/*
 * Binds two named actions to the methods that raise the take-off and landing events, to which the
 * beast subscribes.
 */
#include "enemies/bosses/cybernatic_beast_animation_event.h"

namespace duskline {

REGISTER_COMPONENT(CybernaticBeastAnimationEvent);

void CybernaticBeastAnimationEvent::Describe(Fields& fields) {
    fields.Action("OnJumpStart", this, &CybernaticBeastAnimationEvent::OnJumpStart);
    fields.Action("OnJumpEnd", this, &CybernaticBeastAnimationEvent::OnJumpEnd);
}

}  // namespace duskline
