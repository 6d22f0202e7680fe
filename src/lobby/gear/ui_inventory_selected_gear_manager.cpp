/*
 * Keeps the three equipped-gear slots in step with what Gears() reports as selected. All slots are
 * filled once on creation; after that the equip and unequip events change one slot at a time, and
 * leaving the merge view fills all of them again. A slot is found by the position of its kind, so
 * the order of the holders is part of the contract.
 */
#include "lobby/gear/ui_inventory_selected_gear_manager.h"

#include "core/game_flow_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/gears_manager.h"
#include "economy/managers.h"
#include "lobby/gear/ui_gear_holder.h"

namespace duskline {
namespace {

// This order, the indices in GetUiGearHolderIndexByResourceType and the holders assigned to
// uiGearHolders have to agree. The size check in Describe catches a wrong count but not a wrong
// order.
constexpr ResourceType slotKinds[] = {ResourceType::GearBoots, ResourceType::GearVest, ResourceType::GearHelmet};

}  // namespace

REGISTER_COMPONENT(UiInventorySelectedGearManager);

void UiInventorySelectedGearManager::Describe(Fields& fields) {
    fields.Required("uiGearHolders", uiGearHolders);
    fields.Expect(uiGearHolders.size() == std::size(slotKinds), "uiGearHolders", "must be boots, vest and helmet");
}

void UiInventorySelectedGearManager::OnCreate() {
    using Self = UiInventorySelectedGearManager;
    SetAllUiGearHoldersAtStart();
    Gears().OnGearEquipEvent.Subscribe(this, &Self::SetUiGearHolder);
    // The event carries the item, while emptying a slot takes just its kind, hence the lambda.
    Gears().OnGearUnequipEvent.Subscribe(this, [this](ResourceInfoPtr item) { UnSetUiGearHolder(item->resourceType); });
    GameFlowManager::OnMergeSystemBackButtonClickEvent.Subscribe(this, &Self::OnMergeBackButtonClick);
}

int UiInventorySelectedGearManager::GetUiGearHolderIndexByResourceType(ResourceType resourceType) {
    if (resourceType == ResourceType::GearBoots) return 0;
    // Whatever is neither boots nor vest lands on index 2, so callers must pass one of the three
    // slot kinds.
    return resourceType == ResourceType::GearVest ? 1 : 2;
}

Ref<UiGearHolder> UiInventorySelectedGearManager::SlotOf(ResourceType resourceType) const {
    return uiGearHolders[GetUiGearHolderIndexByResourceType(resourceType)];
}

void UiInventorySelectedGearManager::SetUiGearHolder(ResourceInfoPtr resourceInfo) {
    SlotOf(resourceInfo->resourceType)->InIt(resourceInfo, true);
}

void UiInventorySelectedGearManager::UnSetUiGearHolder(ResourceType resourceType) {
    SlotOf(resourceType)->MakeEmptyView(resourceType, true);
}

// A worn item fills its slot and the rest is skipped. An empty slot is cleared first and then
// given its kind's name, unlock level and whether that kind is unlocked.
void UiInventorySelectedGearManager::SetAllUiGearHoldersAtStart() {
    for (const ResourceType kind : slotKinds) {
        if (const ResourceInfoPtr worn = Gears().GetSelectedOfType(kind)) {
            SetUiGearHolder(worn);
            continue;
        }
        const int unlockLevelNo = Gears().gearUnlockData->GetGearUnlockInfoOfType(kind).unlockLevelNo;
        UnSetUiGearHolder(kind);
        SlotOf(kind)->SetLevelText(GearKindName(kind), unlockLevelNo, Gears().IsResourceTypeUnlock(kind));
    }
}

}  // namespace duskline
