#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

/// How one kind is named and shown.
struct ResourceData {
    ResourceType resourceType = ResourceType::None;
    std::string ResourceName;
    /// Tells the player what the kind is good for.
    std::string ResourceUseInfoName;
    bool IsMergeable = false;
    /// At least one; the first is the default and the last the strongest.
    std::vector<ResourceVariant> ResourceVariants;

    void Describe(Fields& fields);
    bool HasVariant() const { return ResourceVariants.size() > 1; }
};

/// The data of every kind.
struct ResourceCatalog {
    std::vector<ResourceData> ResourceDataList;

    void Describe(Fields& fields);
    /// Null when the kind has no data.
    const ResourceData* Find(ResourceType type) const;
};

/// The card background of each gear tier.
struct TierColorData {
    std::vector<Asset<Sprite>> tierSprites;

    void Describe(Fields& fields);
};

}  // namespace duskline
