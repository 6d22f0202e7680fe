#pragma once

#include "engagement/alerts/alert_manager.h"

namespace duskline {

/// The badge itself.
class AlertObject final : public Component {
public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

/// Shows a badge while an alert that concerns it is pending. One that tracks no types is switched only by force.
class AlertTracker final : public Component {
public:
    /// Unless None, the tracker answers to every alert about this kind, and to no other.
    ResourceType ParentResourceType = ResourceType::None;

    void SetParetType(ResourceType parentType) { ParentResourceType = parentType; }
    bool IsAlertActive() const { return alertActive; }
    bool HasPendingAlertOfType(AlertType type) const { return PendingAlertType.contains(type); }
    void AdjustVisibility();
    void ShowAlertForced() { SetAlertForced(true); }
    void HideAlertForced() { SetAlertForced(false); }
    void SetAlertForced(bool shown);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnAlertRaised(AlertType type, ResourceType parent);
    void OnAlertResolved(AlertType type, ResourceType parent);
    bool Concerns(AlertType type, ResourceType parent) const;

    std::vector<AlertType> AlertTypeToTrack;
    Ref<AlertObject> AlertObj;
    std::set<AlertType> PendingAlertType;
    bool alertActive = false;
};

}  // namespace duskline
