#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

/// One cost line of an upgrade. With only the first two fields set it is a plain price.
struct UpgradeRequirementInfo {
    ResourceType resourceType = ResourceType::Money;
    int RequiredAmount = 0;
    /// Added for each upgrade a character already has.
    int perUpgradeIncrease = 0;
    int AmountIncreasePerLevel = 0;
    int AmountIncreasePerTier = 0;

    void Describe(Fields& fields);
    bool operator==(const UpgradeRequirementInfo&) const = default;

    /// What it costs to raise a gear item from that tier and level to the next level.
    int GetRequiredAmount(int tierNo, int levelNo) const;
    int GetRequiredAmount(int levelNo) const { return levelNo * RequiredAmount; }
    /// The refund for recycling: the steps from level 1 up to and including levelNo, priced at that tier.
    int GetTotalAmountUsedInUpgrade(int tierNo, int levelNo) const;
};

using Cost = std::vector<UpgradeRequirementInfo>;

/// The first line of that kind; one that asks for nothing when there is none.
UpgradeRequirementInfo CostLineOf(const Cost& cost, ResourceType type);

/// Whether the cost has the shape that the lobby's two cost lines, and the shortfall dialog, are made for.
bool IsUpgradePrice(const Cost& cost);
inline constexpr char upgradePriceRule[] = "a cost is money and then one kind of shard or badge";

}  // namespace duskline
