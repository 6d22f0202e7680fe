/*
 * Loads the data of the resource kinds and checks it against the rules that other code can then
 * rely on: usable variants, and an entry for every kind but None. Lookups go through the list in
 * order.
 */
#include "economy/resources/resource_data.h"

#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

void ResourceData::Describe(Fields& fields) {
    fields.Required("ResourceType", resourceType);
    fields.Required("ResourceName", ResourceName);
    fields.Optional("ResourceUseInfoName", ResourceUseInfoName);
    fields.Required("ResourceVariants", ResourceVariants);
    // Derived from the kind and not read from content; the price check below depends on it, so it
    // has to be set first.
    IsMergeable = IsGear(resourceType);

    fields.Expect(!ResourceVariants.empty(), "ResourceVariants", "a kind needs a variant");
    for (int i = 0; i < std::ssize(ResourceVariants); ++i) {
        const ResourceVariant& variant = ResourceVariants[i];
        // Index is optional and defaults to 0, so any variant after the first has to state it.
        fields.Expect(variant.Index == i, "ResourceVariants", "a variant's Index must be its position");
        fields.Expect(variant.GetMaxCp() <= ResourceVariants.back().GetMaxCp(), "ResourceVariants",
                      "the last variant must be the strongest");
        // Only gear is held to the price rule.
        fields.Expect(IsUpgradePrice(variant.upgradeRequirementInfos) || !IsMergeable, "ResourceVariants",
                      upgradePriceRule);
    }
}

void ResourceCatalog::Describe(Fields& fields) {
    fields.Required("ResourceDataList", ResourceDataList);
    for (const ResourceType type : EnumValues<ResourceType>()) {
        fields.Expect(type == ResourceType::None || Find(type), "ResourceDataList",
                      Format("{} has no data", EnumName(type)));
    }
}

const ResourceData* ResourceCatalog::Find(ResourceType type) const {
    // If a kind is listed twice, the first entry is used.
    return FindFirst(ResourceDataList, [type](const ResourceData& data) { return data.resourceType == type; });
}

void TierColorData::Describe(Fields& fields) {
    fields.Required("tierSprites", tierSprites);
    fields.Expect(!tierSprites.empty(), "tierSprites", "tier 1 needs a sprite");
}

}  // namespace duskline
