/*
 * Prices the steps of an upgrade from a base amount plus tier and level increases, and finds or
 * checks lines in a whole cost.
 */
#include "economy/resources/upgrade_requirement_info.h"

namespace duskline {

void UpgradeRequirementInfo::Describe(Fields& fields) {
    fields.Required("ResourceType", resourceType);
    fields.Required("RequiredAmount", RequiredAmount);
    fields.Optional("perUpgradeIncrease", perUpgradeIncrease);
    fields.Optional("AmountIncreasePerLevel", AmountIncreasePerLevel);
    fields.Optional("AmountIncreasePerTier", AmountIncreasePerTier);
}

int UpgradeRequirementInfo::GetRequiredAmount(int tierNo, int levelNo) const {
    return RequiredAmount + tierNo * AmountIncreasePerTier + levelNo * AmountIncreasePerLevel;
}

// Nothing is due for a level below 1. With a base of 10, 5 per tier and 2 per level, tier 1 up to
// level 2 gives 17 + 19 = 36.
int UpgradeRequirementInfo::GetTotalAmountUsedInUpgrade(int tierNo, int levelNo) const {
    int total = 0;
    for (int level = 1; level <= levelNo; ++level) total += GetRequiredAmount(tierNo, level);
    return total;
}

UpgradeRequirementInfo CostLineOf(const Cost& cost, ResourceType type) {
    const auto line = std::ranges::find(cost, type, &UpgradeRequirementInfo::resourceType);
    return line == cost.end() ? UpgradeRequirementInfo{type} : *line;
}

bool IsUpgradePrice(const Cost& cost) {
    if (cost.size() != 2 || cost[0].resourceType != ResourceType::Money) return false;
    // Shards are recognised by the ending of the enumerator's name, so renaming one changes the
    // answer.
    return cost[1].resourceType == ResourceType::FighterBadge || EnumName(cost[1].resourceType).ends_with("Shard");
}

}  // namespace duskline
