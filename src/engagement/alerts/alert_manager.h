#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

/// The reasons for a badge.
enum class AlertType {
    NEW_GUN_UNLOCKED,
    NEW_HEAVY_GUN_UNLOCKED,
    LIGHT_GUN_UPGRADE,
    HEAVY_GUN_UPGRADE,
    GEAR_AVAILABLE,
    GEAR_UPGRADE,
    GEAR_MERGE_AVAILABLE,
    CONSUMABLE_PURCHASABLE,
    CHARACTER_UNLOCKED,
    CHARACTER_UPGRADE,
    CHEST_OPEN_AVAILABLE,
    CHEST_GOLD_OPEN_AVAILABLE,
    CHARACTER_UNLOCK,
    DAILY_DEAL_AVAILABLE,
};

/// Broadcasts alerts to the badges. It remembers nothing, so a screen raises its alerts again whenever it refreshes.
class AlertManager final : public Component {
public:
    /// Each with the character or consumable that the alert is about, or None.
    Event<AlertType, ResourceType> OnAlertRaisedOfType;
    Event<AlertType, ResourceType> OnAlertResolvedOfType;

    void RaiseAlertOfType(AlertType type, ResourceType parent = ResourceType::None) const;
    void ResolveAlertOfType(AlertType type, ResourceType parent = ResourceType::None) const;
    /// Raises the alert or resolves it.
    void SetAlert(AlertType type, bool raised, ResourceType parent = ResourceType::None) const;
};

}  // namespace duskline
