/*
 * Adds equipping, saving and combat power for gear on top of MergeableManager. The base class
 * handles the items, while this one keeps the saved selection in step and raises the gear events.
 * Changes to equipped gear end in SaveSelected, which announces the combat power and writes the
 * whole selection. At the start of the game the saved selection is matched to the owned items
 * again.
 */
#include "economy/gear/gears_manager.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/gear/stored_gear.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char gearSelectedResourceDataKey[] = "DV_GearSelectedResourceDataKey";

}  // namespace

REGISTER_COMPONENT(GearsManager);

void GearsManager::Describe(Fields& fields) {
    MergeableManager::Describe(fields);
    fields.Required("gearUnlockData", gearUnlockData);
}

void GearsManager::InItAtGameStart(Callback<> onComplete) {
    InIt(onComplete);
    // Has to follow InIt, since it searches the base class's lists of kinds and items.
    LoadSelected();
    totalCombatPower = 0;
    // Adds up the top combat power of the last variant of each kind, the 100 percent of
    // GearsPercentage. Each kind needs at least one variant for back() to be valid.
    for (const ResourceType type : resourceTypes)
        totalCombatPower += Store().GetResourceData(type).ResourceVariants.back().GetMaxCp();
}

void GearsManager::LoadSelected() {
    const auto record = Records::Load<StoredGearList>(gearSelectedResourceDataKey);
    if (!record) return;
    for (const StoredGearItem& saved : record->resourceInfos) {
        const auto type = static_cast<ResourceType>(saved.type);
        // Skips a saved item whose kind this manager does not handle.
        if (!Contains(resourceTypes, type)) continue;
        const auto* owned =
            FindFirst(allMergeableResourceInfos, [&](const auto& item) { return StoredGearItem::Of(*item) == saved; });
        // Equips the owned record itself where one matches, so that later upgrades show in the
        // selection; otherwise a record is rebuilt from the saved values. Calling the base method
        // avoids raising events and saving over the record while it is still being read.
        MergeableManager::OnEquip(owned ? *owned
                                        : Store().NewRecord(type, 1, saved.variant.Index, saved.Tier, saved.Level));
    }
}

void GearsManager::SaveSelected() {
    OnCombatPowerChangeEvent.Raise();
    Records::Save(gearSelectedResourceDataKey, StoredGearList::Of(selectedResourceInfos));
}

void GearsManager::OnEquip(ResourceInfoPtr item) {
    MergeableManager::OnEquip(item);
    OnGearEquipEvent.Raise(item);
    SaveSelected();
}

ResourceInfoPtr GearsManager::OnUpgradeResource(ResourceInfoPtr item) {
    // An item that is not in the store comes back unchanged, with no event and no save.
    if (Store().GetResourceInfoIndex(item) < 0) return item;
    MergeableManager::OnUpgradeResource(item);
    SaveSelected();
    OnGearUpgradeEvent.Raise(item);
    return item;
}

ResourceInfoPtr GearsManager::OnMergeResource(ResourceList items) {
    const ResourceInfoPtr kept = MergeableManager::OnMergeResource(items);
    SaveSelected();
    for (const ResourceInfoPtr& item : items) {
        // If an equipped item was used up by the merge, the kept one takes its place, which saves
        // the selection once more.
        if (item != kept && IsResourceSelected(item)) OnEquip(kept);
    }
    OnGearMergeEvent.Raise(kept);
    return kept;
}

void GearsManager::OnRecycleResource(ResourceInfoPtr item, Callback<> onComplete) {
    if (Store().GetResourceInfoIndex(item) < 0) return;
    for (const UpgradeRequirementInfo& line : item->RecycleRefund())
        Store().AddResource(line.resourceType, line.RequiredAmount);
    // The item leaves the selection before the event, so a listener that asks for the combat power
    // gets it without this item.
    if (std::erase(selectedResourceInfos, item) > 0) {
        OnGearUnequipEvent.Raise(item);
        SaveSelected();
    }
    MergeableManager::OnRecycleResource(item, onComplete);
    OnGearRecycleEvent.Raise(item);
}

int GearsManager::GetCombatPower() const {
    int power = 0;
    for (const ResourceInfoPtr& item : selectedResourceInfos) power += item->CombatPower();
    return power;
}

float GearsManager::GearsPercentage(int power) const {
    // A power of 50 out of 200 gives 25. The cast keeps the fraction, and a total of 0 gives 0
    // instead of a division by zero.
    return totalCombatPower > 0 ? static_cast<float>(power) / totalCombatPower * 100 : 0;
}

std::string GearsManager::GearsPercentageString(int power) const {
    // Cuts the fraction off rather than rounding, so 33.9 shows as "33%".
    return Format("{}%", static_cast<int>(GearsPercentage(power)));
}

std::vector<ResourceType> GearsManager::GetGearUnlockTypes() const {
    std::vector<ResourceType> types;
    for (const GearUnlockInfo& row : gearUnlockData->gearUnlockInfos) {
        if (IsResourceTypeUnlock(row.resourceType)) types.push_back(row.resourceType);
    }
    return types;
}

bool GearsManager::IsResourceTypeUnlock(ResourceType type) const {
    return LevelProgressionManager::LevelNumber() >= gearUnlockData->GetGearUnlockInfoOfType(type).unlockLevelNo;
}

ResourceList GearsManager::GetAvailableGearsOfType(ResourceType type) const {
    // Filters a copy of the list, but the records in it are shared with the manager.
    ResourceList items = allMergeableResourceInfos;
    std::erase_if(items, [type](const ResourceInfoPtr& item) { return item->resourceType != type; });
    return items;
}

}  // namespace duskline
