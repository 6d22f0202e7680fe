/*
 * Computes combat power, level caps and upgrade prices from a variant's design values, and keeps
 * owned counts in range. Costs and refunds are built line by line from the same requirement list.
 */
#include "economy/resources/resource_info.h"

#include <limits>

#include "engine/ui/sprite.h"

namespace duskline {

void ResourceVariant::Describe(Fields& fields) {
    fields.Required("Icon", Icon);
    fields.Optional("Index", Index);
    fields.Optional("MaxTier", MaxTier);
    fields.Optional("baseLevelNo", baseLevelNo);
    fields.Optional("LevelIncreasePerTier", LevelIncreasePerTier);
    fields.Optional("BaseCP", BaseCP);
    fields.Optional("CPIncreasePerLevel", CPIncreasePerLevel);
    fields.Optional("CPIncreasePerTier", CPIncreasePerTier);
    fields.Optional("upgradeRequirementInfos", upgradeRequirementInfos);
}

// Tier 1 and level 1 already add one step each: a base of 100 with 20 per tier and 5 per level
// starts at 125.
int ResourceVariant::GetCurrentCp(int tierNo, int levelNo) const {
    return BaseCP + tierNo * CPIncreasePerTier + levelNo * CPIncreasePerLevel;
}

// With a base of 10 and 5 more per tier, tier 3 allows level 20.
int ResourceVariant::GetMaxLevel(int tierNo) const {
    return baseLevelNo + LevelIncreasePerTier * (tierNo - 1);
}

int ResourceVariant::GetMaxCp() const {
    return GetCurrentCp(MaxTier, GetMaxLevel(MaxTier));
}

void ResourceInfo::AddAmount(int amount) {
    // The sum is made in 64 bits so that it can't overflow before it is clamped.
    Amount =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Amount} + amount, 0, std::numeric_limits<int>::max()));
}

void ResourceInfo::DeductAmount(int amount) {
    AddAmount(-amount);
}

Cost ResourceInfo::UpgradeCost() const {
    Cost cost;
    for (const auto& line : resourceVariant.upgradeRequirementInfos) {
        cost.push_back({line.resourceType, line.GetRequiredAmount(Tier, Level)});
    }
    return cost;
}

Cost ResourceInfo::RecycleRefund() const {
    Cost refund;
    for (const auto& line : resourceVariant.upgradeRequirementInfos) {
        refund.push_back({line.resourceType, line.GetTotalAmountUsedInUpgrade(Tier, Level)});
    }
    return refund;
}

}  // namespace duskline
