/*
 * Turns raised and resolved alerts into a badge: an alert that concerns the tracker enters or
 * leaves a set of pending types, and the badge shows while the set holds something. SetAlertForced
 * is the common last step, for alerts and for screens that switch the badge directly.
 */
#include "engagement/alerts/alert_tracker.h"

#include "core/game_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(AlertObject);
REGISTER_COMPONENT(AlertTracker);

void AlertTracker::Describe(Fields& fields) {
    fields.Optional("AlertTypeToTrack", AlertTypeToTrack);
    fields.Optional("ParentResourceType", ParentResourceType);
    fields.Optional("AlertObj", AlertObj);
}

void AlertTracker::OnCreate() {
    SetAlertForced(alertActive);  // Hidden, unless a screen forced it on while this object was still inactive.
    const Ref<AlertManager> alerts = GameManager::Instance->Alert_Manager;
    alerts->OnAlertRaisedOfType.Subscribe(this, &AlertTracker::OnAlertRaised);
    alerts->OnAlertResolvedOfType.Subscribe(this, &AlertTracker::OnAlertResolved);
}

bool AlertTracker::Concerns(AlertType type, ResourceType parent) const {
    return ParentResourceType == ResourceType::None ? Contains(AlertTypeToTrack, type) : parent == ParentResourceType;
}

void AlertTracker::OnAlertRaised(AlertType type, ResourceType parent) {
    // The set holds a type once however often it is raised, so a single resolve clears it.
    if (Concerns(type, parent)) PendingAlertType.insert(type);
    AdjustVisibility();
}

void AlertTracker::OnAlertResolved(AlertType type, ResourceType parent) {
    if (Concerns(type, parent)) PendingAlertType.erase(type);
    AdjustVisibility();
}

void AlertTracker::AdjustVisibility() {
    // Without this test, an alert meant for other trackers would hide a badge that a screen had
    // forced on.
    if (!AlertTypeToTrack.empty()) SetAlertForced(!PendingAlertType.empty());
}

void AlertTracker::SetAlertForced(bool shown) {
    if (!AlertObj) return;
    alertActive = shown;
    if (shown) {
        AlertObj->Show();
    } else {
        AlertObj->Hide();
    }
}

}  // namespace duskline
