#pragma once

#include "core/combat_power/i_combat_power_calculator.h"
#include "economy/gear/gear_unlock_data.h"
#include "economy/gear/mergeable_manager.h"

namespace duskline {

/// Boots, vests and helmets: the equipped set and its power, upgrades, merges and recycling.
class GearsManager final : public MergeableManager, public ICombatPowerCalculator {
public:
    Asset<GearUnlockData> gearUnlockData;
    /// The lobby's gear slots follow these two.
    Event<ResourceInfoPtr> OnGearEquipEvent;
    Event<ResourceInfoPtr> OnGearUnequipEvent;
    Event<ResourceInfoPtr> OnGearUpgradeEvent;
    /// With the item that the merge kept.
    Event<ResourceInfoPtr> OnGearMergeEvent;
    Event<ResourceInfoPtr> OnGearRecycleEvent;

    /// Collects the items and restores the equipped set; the store must have loaded.
    void InItAtGameStart(Callback<> onComplete = {});

    void OnEquip(ResourceInfoPtr item) override;
    ResourceInfoPtr OnUpgradeResource(ResourceInfoPtr item) override;
    /// The result is equipped if any of the items was.
    ResourceInfoPtr OnMergeResource(ResourceList items) override;
    /// Refunds the item's upgrades. Does nothing for an item that is not owned.
    void OnRecycleResource(ResourceInfoPtr item, Callback<> onComplete = {}) override;

    int GetCombatPower() const override;
    /// The equipped power as a whole percentage of the best there is.
    int GetSelectedGearsPercentage() const { return RoundToInt(GearsPercentage(GetCombatPower())); }
    float GearsPercentage(int power) const;
    std::string GearsPercentageString(int power) const;

    std::vector<ResourceType> GetGearUnlockTypes() const;
    /// A kind without a row counts as unlocked.
    bool IsResourceTypeUnlock(ResourceType type) const;
    bool IsGearAvailableByType(ResourceType type) const { return !GetAvailableGearsOfType(type).empty(); }
    ResourceList GetAvailableGearsOfType(ResourceType type) const;
    const GearPropertyData* GetGearPropertyData(ResourceType type) const {
        return gearUnlockData->GetGearPropertyData(type);
    }

private:
    void Describe(Fields& fields) override;
    void LoadSelected();
    void SaveSelected();

    int totalCombatPower = 0;
};

}  // namespace duskline
