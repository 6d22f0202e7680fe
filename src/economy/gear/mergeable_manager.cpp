/*
 * Keeps two lists over the store's items: those owned of the configured kinds, and those equipped.
 * Upgrades, merges and deletions are left to the resource manager, which is handed a callback that
 * runs InIt to gather the owned list afresh. InIt never touches the equipped list, so equipping
 * and recycling edit it themselves.
 */
#include "economy/gear/mergeable_manager.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

void MergeableManager::Describe(Fields& fields) {
    fields.Required("resourceTypes", resourceTypes);
}

void MergeableManager::InIt(Callback<> onComplete) {
    allMergeableResourceInfos.clear();
    for (const ResourceInfoPtr& entry : GameManager::Instance->resourceManager->Entries()) {
        if (Contains(resourceTypes, entry->resourceType)) allMergeableResourceInfos.push_back(entry);
    }
    onComplete();
}

bool MergeableManager::IsResourceSelected(const ResourceInfoPtr& item) const {
    return Contains(selectedResourceInfos, item);
}

ResourceInfoPtr MergeableManager::GetSelectedOfType(ResourceType type) const {
    const auto* item =
        FindFirst(selectedResourceInfos, [type](const auto& worn) { return worn->resourceType == type; });
    return item ? *item : nullptr;
}

void MergeableManager::OnEquip(ResourceInfoPtr item) {
    // With nothing of that kind equipped the lookup gives null, which matches no entry, so nothing
    // is erased and the item is simply added.
    std::erase(selectedResourceInfos, GetSelectedOfType(item->resourceType));
    selectedResourceInfos.push_back(item);
}

ResourceInfoPtr MergeableManager::OnUpgradeResource(ResourceInfoPtr item) {
    return GameManager::Instance->resourceManager->OnUpgradeResourceLevel(item, {this, [this] { InIt(); }});
}

ResourceInfoPtr MergeableManager::OnMergeResource(ResourceList items) {
    return GameManager::Instance->resourceManager->MergeResource(std::move(items), {this, [this] { InIt(); }});
}

void MergeableManager::OnRecycleResource(ResourceInfoPtr item, Callback<> onComplete) {
    // Dropped here because the InIt that follows rebuilds only the owned list.
    std::erase(selectedResourceInfos, item);
    GameManager::Instance->resourceManager->DeleteResource(item, {this, [this, onComplete] { InIt(onComplete); }});
}

}  // namespace duskline
