/*
 * Reads the table of consumables, with their unlock level, cooldown and price, and looks up rows
 * by kind. The stored price lines become a Cost through Price, which is also what the loading
 * check tests.
 */
#include "economy/consumables/consumable_unlock_data.h"

#include "toolkit/foundations/lists.h"

namespace duskline {

void ConsumableBuyInfo::Describe(Fields& fields) {
    fields.Required("resourceType", resourceType);
    fields.Required("amount", amount);
}

void ConsumableUnlockInfo::Describe(Fields& fields) {
    fields.Required("consumableType", consumableType);
    fields.Required("unlockLevelNo", unlockLevelNo);
    fields.Required("useInfoText", useInfoText);
    fields.Required("coolDownTime", coolDownTime);
    fields.Required("consumableBuyInfos", consumableBuyInfos);
    // Must follow the reading of consumableBuyInfos, because Price is built from those lines.
    fields.Expect(IsUpgradePrice(Price()), "consumableBuyInfos", upgradePriceRule);
}

Cost ConsumableUnlockInfo::Price() const {
    Cost price;
    for (const ConsumableBuyInfo& line : consumableBuyInfos) price.push_back({line.resourceType, line.amount});
    return price;
}

void ConsumableUnlockData::Describe(Fields& fields) {
    fields.Required("ConsumableUnlockInfos", ConsumableUnlockInfos);
}

const ConsumableUnlockInfo* ConsumableUnlockData::Find(ResourceType type) const {
    // Returns a pointer into the list, valid only while the list is unchanged. If a kind has two
    // rows, the first one counts.
    return FindFirst(ConsumableUnlockInfos, [type](const auto& row) { return row.consumableType == type; });
}

}  // namespace duskline
