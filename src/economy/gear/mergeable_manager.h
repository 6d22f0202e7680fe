#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

/// The base of a manager whose kinds are owned item by item, with at most one item of each kind equipped.
class MergeableManager : public Component {
public:
    std::vector<ResourceType> resourceTypes;
    /// The store's own entries of those kinds, as of the last InIt.
    ResourceList allMergeableResourceInfos;
    ResourceList selectedResourceInfos;

    /// Collects the owned items from the store.
    void InIt(Callback<> onComplete = {});
    bool IsResourceSelected(const ResourceInfoPtr& item) const;
    /// The equipped item of that kind, or null.
    ResourceInfoPtr GetSelectedOfType(ResourceType type) const;

    /// Takes the place of the equipped item of its kind.
    virtual void OnEquip(ResourceInfoPtr item);
    /// The caller pays.
    virtual ResourceInfoPtr OnUpgradeResource(ResourceInfoPtr item);
    /// Gives the item that the merge keeps.
    virtual ResourceInfoPtr OnMergeResource(ResourceList items);
    virtual void OnRecycleResource(ResourceInfoPtr item, Callback<> onComplete = {});

protected:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
