#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UiGearHolder;

/// The three slots that show what the player wears. Their badges are the gear grid's to set.
class UiInventorySelectedGearManager final : public Component {
public:
    Ref<UiGearHolder> SlotOf(ResourceType resourceType) const;
    /// Boots, vest, helmet.
    const std::vector<Ref<UiGearHolder>>& Holders() const { return uiGearHolders; }
    void SetUiGearHolder(ResourceInfoPtr resourceInfo);
    void UnSetUiGearHolder(ResourceType resourceType);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    static int GetUiGearHolderIndexByResourceType(ResourceType resourceType);
    void SetAllUiGearHoldersAtStart();
    void OnMergeBackButtonClick() { SetAllUiGearHoldersAtStart(); }

    std::vector<Ref<UiGearHolder>> uiGearHolders;
};

}  // namespace duskline
