#pragma once

#include "economy/resources/upgrade_requirement_info.h"

namespace duskline {

struct ConsumableBuyInfo {
    ResourceType resourceType = ResourceType::Money;
    int amount = 0;

    void Describe(Fields& fields);
};

struct ConsumableUnlockInfo {
    ResourceType consumableType = ResourceType::None;
    /// The level number from which it is available.
    int unlockLevelNo = 0;
    std::string useInfoText;
    /// Seconds for which its button locks after a use.
    int coolDownTime = 0;
    std::vector<ConsumableBuyInfo> consumableBuyInfos;

    void Describe(Fields& fields);
    /// The price of one unit.
    Cost Price() const;
};

/// The consumables, in display order.
struct ConsumableUnlockData {
    std::vector<ConsumableUnlockInfo> ConsumableUnlockInfos;

    void Describe(Fields& fields);
    /// Null for a kind without a row.
    const ConsumableUnlockInfo* Find(ResourceType type) const;
};

}  // namespace duskline
