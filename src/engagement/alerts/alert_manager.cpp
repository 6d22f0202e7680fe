/*
 * Passes each alert straight to the current subscribers, through one event for raised alerts and
 * another for resolved ones; a badge that subscribes later does not receive the earlier ones.
 */
#include "engagement/alerts/alert_manager.h"

#include "core/game_manager.h"

namespace duskline {

REGISTER_COMPONENT(AlertManager);
LINK_TO_GAME_MANAGER(Alert_Manager);

void AlertManager::RaiseAlertOfType(AlertType type, ResourceType parent) const {
    OnAlertRaisedOfType.Raise(type, parent);
}

void AlertManager::ResolveAlertOfType(AlertType type, ResourceType parent) const {
    OnAlertResolvedOfType.Raise(type, parent);
}

void AlertManager::SetAlert(AlertType type, bool raised, ResourceType parent) const {
    (raised ? OnAlertRaisedOfType : OnAlertResolvedOfType).Raise(type, parent);
}

}  // namespace duskline
