#pragma once

#include "economy/resources/resource_data.h"

namespace duskline {

class UIResourceSpawner;

/// The one store of everything the player owns. Every change is saved at once.
class ResourceManager final : public Component {
public:
    static constexpr int GOLD_TO_MONEY = 100;
    static constexpr int GOLD_TO_WAYFARER_TOKEN = 3;
    static constexpr int GOLD_TO_SHARD = 6;

    /// Names the kind that changed; read the new amount from the store.
    Event<ResourceInfoPtr> OnResourceAmountChangeEvent;
    Event<> OnResourceLoadCompleteEvent;
    /// The flying icons and toasts of the scene on show.
    Ref<UIResourceSpawner> UISpawner;

    /// Throws for a kind without data.
    const ResourceData& GetResourceData(ResourceType type) const;
    /// An all-zero variant when the data has none of that index.
    ResourceVariant GetResourceVariant(ResourceType type, int variantIndex) const;
    /// The icon of the kind's default variant.
    Asset<Sprite> GetIcon(ResourceType type) const;
    /// Tiers beyond the last sprite reuse it.
    Asset<Sprite> GetTierSprite(int tierNo) const;
    /// "Medkit", or for gear "Vest (V2)".
    std::string GetResourceName(const ResourceInfo& info) const;
    /// A record that is not in the store. A variant index past the last takes the last.
    ResourceInfoPtr NewRecord(ResourceType type, int amount, int variantIndex = 0, int tierNo = 1,
                              int levelNo = 1) const;

    /// The owned entries, oldest first.
    const ResourceList& Entries() const { return resourceInfoList; }
    /// The first entry of the kind; a loose record of amount 0 when none is owned.
    ResourceInfoPtr GetResourceInfoOfType(ResourceType type) const;
    int AmountOf(ResourceType type) const;
    /// The place of that very record among the entries, or -1.
    int GetResourceInfoIndex(const ResourceInfoPtr& info) const;

    bool IsAmountAvailable(ResourceType type, int amount) const { return AmountOf(type) >= amount; }
    bool IsAmountAvailable(const Cost& cost) const;
    /// The gold bars that buy what the player lacks of the cost; at least 1.
    int GoldAmountForMissingResources(const Cost& cost) const;
    bool IsGoldAvailableForMissingResources(const Cost& cost) const;

    /// A gear record becomes an entry itself, or a copy does if it already is one. Any other is counted in, and stays
    /// the caller's.
    void AddResource(const ResourceInfoPtr& info);
    /// Gear arrives as that many separate items.
    void AddResource(ResourceType type, int amount);
    /// Amounts stop at 0. Gear leaves only by DeleteResource.
    void SubtractResource(ResourceType type, int amount);
    void SubtractResource(const ResourceInfoPtr& info);
    /// Subtracts every line.
    void Pay(const Cost& cost);
    void DeleteResource(ResourceInfoPtr info, Callback<> onComplete = {});
    /// Raises an owned item's level, up to its tier's highest. The caller pays; no change event is raised.
    ResourceInfoPtr OnUpgradeResourceLevel(ResourceInfoPtr info, Callback<> onComplete = {});
    /// Keeps the item of the highest level, a tier up, and deletes the others.
    ResourceInfoPtr MergeResource(ResourceList items, Callback<> onComplete = {});
    /// Raises the change event for every counted kind that is owned.
    void RefreshResources() const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Load(); }
    void Load();
    void Save() const;
    ResourceInfoPtr FindEntry(ResourceType type) const;
    ResourceInfoPtr CountIn(ResourceType type, int amount);
    ResourceInfoPtr CountOut(ResourceType type, int amount);
    void AppendItems(const ResourceInfoPtr& item);

    Asset<ResourceCatalog> catalog;
    Asset<TierColorData> tierColorData;
    ResourceList resourceInfoList;
};

}  // namespace duskline
