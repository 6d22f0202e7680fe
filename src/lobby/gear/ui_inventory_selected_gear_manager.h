#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UiGearHolder;

/// The three slots that show what the player wears, and the badge for gear that waits to be equipped.
class UiInventorySelectedGearManager final : public Component {
public:
    Ref<UiGearHolder> SlotOf(ResourceType resourceType) const;
    void SetUiGearHolder(ResourceInfoPtr resourceInfo);
    void UnSetUiGearHolder(ResourceType resourceType);
    void CheckAlertForSelectedGears();
    /// Refreshes the gear-available badge, and then every other gear badge.
    void GearAvailabilityAlert();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    static int GetUiGearHolderIndexByResourceType(ResourceType resourceType);
    void SetAllUiGearHoldersAtStart();
    void OnMergeBackButtonClick() { SetAllUiGearHoldersAtStart(); }
    void OnResourceAmountChange(ResourceInfoPtr resourceInfo);

    /// Boots, vest, helmet.
    std::vector<Ref<UiGearHolder>> uiGearHolders;
};

}  // namespace duskline
