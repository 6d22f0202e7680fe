#pragma once

#include "economy/consumables/consumable_unlock_data.h"

namespace duskline {

/// What a consumable weighs in combat power.
struct ConsumableInfo {
    ResourceType ConsumableType = ResourceType::None;
    int CpAmount = 1;

    void Describe(Fields& fields);
};

/// Knows which consumables are unlocked, and spends and announces each use.
class ConsumableManager final : public Component {
public:
    /// Raised once the unit is spent.
    Event<ResourceType> OnUseConsumableEvent;
    Asset<ConsumableUnlockData> consumableUnlockData;

    void OnConsumableUsed(ResourceType type);
    std::vector<ResourceType> GetConsumableUnlockTypes() const;
    /// A kind without a row counts as unlocked.
    bool IsConsumableUnlock(ResourceType type) const;
    int GetConsumableCount(ResourceType type) const;
    int GetConsumableCpAmount(ResourceType type) const;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void SpawnHelperDrone(ResourceType used) const;

    std::vector<ConsumableInfo> allConsumableInfos;
    Asset<Template> helperDrone;
};

}  // namespace duskline
