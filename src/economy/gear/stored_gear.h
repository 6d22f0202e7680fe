#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

/// What tells an item from the other owned ones, as far as they differ at all.
struct StoredGearItem {
    struct Variant {
        int Index = 0;

        void Describe(Fields& fields) { fields.Required("Index", Index); }
        bool operator==(const Variant&) const = default;
    };

    int type = 0;
    int Amount = 1;
    int Tier = 1;
    int Level = 1;
    Variant variant;

    static StoredGearItem Of(const ResourceInfo& item) {
        return {static_cast<int>(item.resourceType), 1, item.Tier, item.Level, {item.resourceVariant.Index}};
    }
    void Describe(Fields& fields) {
        fields.Required("ResourceType", type);
        fields.Optional("Amount", Amount);
        fields.Required("Tier", Tier);
        fields.Required("Level", Level);
        fields.Required("ResourceVariant", variant);
    }
    bool operator==(const StoredGearItem&) const = default;
};

/// Some of the owned items, as saved: those equipped, or those already looked at.
struct StoredGearList {
    std::vector<StoredGearItem> resourceInfos;

    static StoredGearList Of(const ResourceList& items) {
        StoredGearList list;
        for (const ResourceInfoPtr& item : items) list.resourceInfos.push_back(StoredGearItem::Of(*item));
        return list;
    }

    void Describe(Fields& fields) { fields.Optional("resourceInfos", resourceInfos); }
};

}  // namespace duskline
