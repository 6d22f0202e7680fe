/*
 * Publishes the handler's methods as actions under fixed names, and each method raises the
 * matching event for code to subscribe to. The names are strings, so renaming a method does not
 * rename its action, and whatever calls the action must use the same string.
 */
#include "combat/body/avatar_animation_event_handler.h"

namespace duskline {

REGISTER_COMPONENT(AvatarAnimationEventHandler);

void AvatarAnimationEventHandler::Describe(Fields& fields) {
    using Handler = AvatarAnimationEventHandler;
    fields.Action("OnEnterDefaultState", this, &Handler::OnEnterDefaultState);
    fields.Action("OnExitDefaultState", this, &Handler::OnExitDefaultState);
    fields.Action("OnFootstep", this, &Handler::OnFootstep);
    fields.Action("OnReloadComplete", this, &Handler::OnReloadComplete);
    fields.Action("OnSlashHit", this, &Handler::OnSlashHit);
    fields.Action("OnSlashComplete", this, &Handler::OnSlashComplete);
    fields.Action("OnThrow", this, &Handler::OnThrow);
    fields.Action("OnThrowComplete", this, &Handler::OnThrowComplete);
}

}  // namespace duskline
