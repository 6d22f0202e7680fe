/*
 * Holds the rules for comparing, merging, sorting and naming gear, as plain functions that keep no
 * state.
 */
#include "economy/gear/gear_rules.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace duskline {

bool AreAlike(const ResourceInfo& a, const ResourceInfo& b) {
    return a.resourceType == b.resourceType && a.Tier == b.Tier && a.resourceVariant.Index == b.resourceVariant.Index;
}

bool CanMergeHigher(const ResourceInfo& item) {
    return item.Tier < item.resourceVariant.MaxTier;
}

bool HasMergeGroup(const ResourceList& items, const ResourceInfo& item) {
    // An item that is itself in the list counts too, so it needs two others like it.
    return std::ranges::count_if(items, [&](const auto& other) { return AreAlike(*other, item); }) >= itemsPerMerge;
}

ResourceList InDisplayOrder(ResourceList items) {
    std::ranges::stable_sort(items, {}, [](const ResourceInfoPtr& item) {
        // The sort is ascending, so the negated fields put high values first: tier 3 becomes -3
        // and comes before tier 1. Items equal in all four keep their order.
        return std::tuple(item->resourceType, -item->resourceVariant.Index, -item->Tier, -item->Level);
    });
    return items;
}

std::string GearKindName(ResourceType type) {
    constexpr std::string_view prefix = "Gear";
    const std::string name(EnumName(type));
    // A name without the prefix is returned whole.
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

std::string GearAnalyticsName(ResourceType type) {
    std::string name(EnumName(type));
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

}  // namespace duskline
