#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

/// How many alike items one merge takes.
inline constexpr int itemsPerMerge = 3;

constexpr bool IsGearShard(ResourceType type) {
    return type >= ResourceType::GearBootsShard && type <= ResourceType::GearHelmetShard;
}

/// Of one kind, variant and tier; their levels may differ.
bool AreAlike(const ResourceInfo& a, const ResourceInfo& b);
/// Below its variant's top tier, and so offered for merging.
bool CanMergeHigher(const ResourceInfo& item);
/// Whether the list holds a merge's worth of items like this one.
bool HasMergeGroup(const ResourceList& items, const ResourceInfo& item);
/// Boots, vests, helmets; within a kind the best variant, tier and level first.
ResourceList InDisplayOrder(ResourceList items);
/// "Boots" for GearBoots.
std::string GearKindName(ResourceType type);
/// "gearboots" for GearBoots.
std::string GearAnalyticsName(ResourceType type);

}  // namespace duskline
