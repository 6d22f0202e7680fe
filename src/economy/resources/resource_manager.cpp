/*
 * Keeps the player's resources as one list of shared records, read at creation and written back
 * whole after a change. Gear sits in it item by item and is told apart by pointer, while a counted
 * kind has one entry that CountIn makes on first use and CountOut lowers. Adding and subtracting
 * go through those helpers and AppendItems, then save, then raise the change event, so a listener
 * reads amounts that are already stored. Prices and availability are worked out from the same list
 * by way of AmountOf.
 */
#include "economy/resources/resource_manager.h"

#include <stdexcept>

#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char resourceSaveDataKey[] = "DV_ResourceSaveData";

// Save fills this by position, so the field order must match the braces there. The kind is held as
// the enum's number: moving a ResourceType enumerator would turn saved entries into another kind.
struct ResourceSaveInfo {
    int type = 0;
    int Amount = 0;
    int VariantIndex = 0;
    int Tier = 1;
    int Level = 1;

    void Describe(Fields& fields) {
        fields.Required("ResourceType", type);
        fields.Required("Amount", Amount);
        fields.Optional("VariantIndex", VariantIndex);
        fields.Optional("Tier", Tier);
        fields.Optional("Level", Level);
    }
};

struct ResourceSaveInfoData {
    std::vector<ResourceSaveInfo> ResourceSaveInfos;

    void Describe(Fields& fields) { fields.Optional("ResourceSaveInfos", ResourceSaveInfos); }
};

/// A variant that the data no longer has sets no upper limits, so the item is intact should the variant return.
ResourceInfo Restore(const ResourceSaveInfo& saved, ResourceType type, const ResourceVariant& variant) {
    ResourceInfo entry{type, std::max(saved.Amount, 0), std::max(saved.Tier, 1), std::max(saved.Level, 1)};
    entry.resourceVariant = variant;
    // Keeps the saved index even if the variant was not found and came back empty, so the next
    // Save writes the same index again.
    entry.resourceVariant.Index = saved.VariantIndex;
    // The icon tells whether a variant was found; one without an icon is treated as missing too.
    if (variant.Icon) {
        // The tier is capped first because the highest level depends on it. With a MaxTier of 4, a
        // saved tier 6 becomes 4 and the level is then held to GetMaxLevel(4). The inner max keeps
        // a limit of 0 from pushing either value below 1.
        entry.Tier = std::min(entry.Tier, std::max(variant.MaxTier, 1));
        entry.Level = std::min(entry.Level, std::max(variant.GetMaxLevel(entry.Tier), 1));
    }
    return entry;
}

// Money goes at 100 to the bar and badges at 3; any other kind falls through to the shard rate of
// 6.
int UnitsPerGoldBar(ResourceType type) {
    if (type == ResourceType::Money) return ResourceManager::GOLD_TO_MONEY;
    if (type == ResourceType::FighterBadge) return ResourceManager::GOLD_TO_WAYFARER_TOKEN;
    return ResourceManager::GOLD_TO_SHARD;
}

}  // namespace

REGISTER_COMPONENT(ResourceManager);

void ResourceManager::Describe(Fields& fields) {
    fields.Required("catalog", catalog);
    fields.Required("tierColorData", tierColorData);
}

void ResourceManager::Load() {
    resourceInfoList.clear();
    const auto record = Records::Load<ResourceSaveInfoData>(resourceSaveDataKey).value_or(ResourceSaveInfoData{});
    for (const ResourceSaveInfo& saved : record.ResourceSaveInfos) {
        const auto type = static_cast<ResourceType>(saved.type);
        // GetResourceVariant answers with an empty variant where GetResourceData would throw, so
        // an entry whose kind has left the catalog still loads and is saved again.
        resourceInfoList.push_back(
            std::make_shared<ResourceInfo>(Restore(saved, type, GetResourceVariant(type, saved.VariantIndex))));
    }
    OnResourceLoadCompleteEvent.Raise();
}

void ResourceManager::Save() const {
    ResourceSaveInfoData record;
    for (const ResourceInfoPtr& entry : resourceInfoList) {
        record.ResourceSaveInfos.push_back({static_cast<int>(entry->resourceType), entry->Amount,
                                            entry->resourceVariant.Index, entry->Tier, entry->Level});
    }
    Records::Save(resourceSaveDataKey, record);
}

const ResourceData& ResourceManager::GetResourceData(ResourceType type) const {
    const ResourceData* data = catalog->Find(type);
    if (!data) throw std::out_of_range(Format("no resource data for {}", EnumName(type)));
    return *data;
}

ResourceVariant ResourceManager::GetResourceVariant(ResourceType type, int variantIndex) const {
    const ResourceData* data = catalog->Find(type);
    if (!data || variantIndex < 0 || variantIndex >= std::ssize(data->ResourceVariants)) return {};
    return data->ResourceVariants[variantIndex];
}

Asset<Sprite> ResourceManager::GetIcon(ResourceType type) const {
    return GetResourceVariant(type, 0).Icon;
}

// Tier 1 is sprite 0, and tiers below 1 take that sprite as well. With five sprites, tier 7 is
// clamped to 5 and gives index 4. The list must hold at least one sprite, or the clamp has no
// valid range.
Asset<Sprite> ResourceManager::GetTierSprite(int tierNo) const {
    const auto& sprites = tierColorData->tierSprites;
    return sprites[std::clamp<int>(tierNo, 1, sprites.size()) - 1];
}

std::string ResourceManager::GetResourceName(const ResourceInfo& info) const {
    const std::string& name = GetResourceData(info.resourceType).ResourceName;
    return IsGear(info.resourceType) ? Format("{} (V{})", name, info.resourceVariant.Index + 1) : name;
}

// Throws for a kind without data, and needs that data to list at least one variant. A negative
// variant index becomes 0; tier and level are taken as given, without a cap.
ResourceInfoPtr ResourceManager::NewRecord(ResourceType type, int amount, int variantIndex, int tierNo,
                                           int levelNo) const {
    const ResourceData& data = GetResourceData(type);
    auto record = std::make_shared<ResourceInfo>(ResourceInfo{type, amount, tierNo, levelNo, data.IsMergeable});
    record->resourceVariant = data.ResourceVariants[std::clamp<int>(variantIndex, 0, data.ResourceVariants.size() - 1)];
    return record;
}

// For gear this is merely the oldest item of the kind. The pointer is shared with the list, so a
// change made through it changes the store and needs a Save.
ResourceInfoPtr ResourceManager::FindEntry(ResourceType type) const {
    const auto* entry = FindFirst(resourceInfoList, [type](const auto& owned) { return owned->resourceType == type; });
    return entry ? *entry : nullptr;
}

ResourceInfoPtr ResourceManager::GetResourceInfoOfType(ResourceType type) const {
    if (const ResourceInfoPtr entry = FindEntry(type)) return entry;
    return std::make_shared<ResourceInfo>(
        ResourceInfo{.resourceType = type, .resourceVariant = GetResourceVariant(type, 0)});
}

// For gear this is the Amount of the first item, not the number of items owned.
int ResourceManager::AmountOf(ResourceType type) const {
    const ResourceInfoPtr entry = FindEntry(type);
    return entry ? entry->Amount : 0;
}

int ResourceManager::GetResourceInfoIndex(const ResourceInfoPtr& info) const {
    const auto entry = std::ranges::find(resourceInfoList, info);
    return entry == resourceInfoList.end() ? -1 : static_cast<int>(entry - resourceInfoList.begin());
}

// An empty cost counts as affordable.
bool ResourceManager::IsAmountAvailable(const Cost& cost) const {
    return std::ranges::all_of(
        cost, [this](const auto& line) { return IsAmountAvailable(line.resourceType, line.RequiredAmount); });
}

// Rounds up line by line, and a surplus in one line does not offset another. Lacking 250 money and
// 4 shards gives (250 + 99) / 100 = 3 and (4 + 5) / 6 = 1, so 4 bars.
int ResourceManager::GoldAmountForMissingResources(const Cost& cost) const {
    int gold = 0;
    for (const UpgradeRequirementInfo& line : cost) {
        const int shortfall = std::max(line.RequiredAmount - AmountOf(line.resourceType), 0);
        const int rate = UnitsPerGoldBar(line.resourceType);
        gold += (shortfall + rate - 1) / rate;
    }
    return std::max(gold, 1);
}

bool ResourceManager::IsGoldAvailableForMissingResources(const Cost& cost) const {
    return IsAmountAvailable(ResourceType::GoldBar, GoldAmountForMissingResources(cost));
}

// Returns the store's own entry, and leaves saving and the event to the caller. NewRecord throws
// before the list grows, so an unknown kind adds nothing.
ResourceInfoPtr ResourceManager::CountIn(ResourceType type, int amount) {
    ResourceInfoPtr entry = FindEntry(type);
    if (!entry) entry = resourceInfoList.emplace_back(NewRecord(type, 0));
    entry->AddAmount(amount);
    return entry;
}

// Splits a stack into items of amount 1. A new record with amount 3 is stored itself in the first
// round and copied in the next two. The copies matter because DeleteResource erases by pointer:
// one record listed twice would vanish twice.
void ResourceManager::AppendItems(const ResourceInfoPtr& item) {
    const int count = std::exchange(item->Amount, 1);
    for (int i = 0; i < count; ++i) {
        const bool isOwned = Contains(resourceInfoList, item);
        resourceInfoList.push_back(isOwned ? std::make_shared<ResourceInfo>(*item) : item);
    }
}

void ResourceManager::AddResource(const ResourceInfoPtr& info) {
    if (IsGear(info->resourceType)) {
        AppendItems(info);
    } else {
        CountIn(info->resourceType, info->Amount);
    }
    Save();
    OnResourceAmountChangeEvent.Raise(info);
}

void ResourceManager::AddResource(ResourceType type, int amount) {
    // The other overload saves and raises the event itself, hence the early return.
    if (IsGear(type)) return AddResource(NewRecord(type, amount));
    const ResourceInfoPtr entry = CountIn(type, amount);
    Save();
    OnResourceAmountChangeEvent.Raise(entry);
}

// Null means that nothing was deducted, because the kind is gear or is not owned. An entry that
// runs down to 0 stays in the list.
ResourceInfoPtr ResourceManager::CountOut(ResourceType type, int amount) {
    const ResourceInfoPtr entry = IsGear(type) ? nullptr : FindEntry(type);
    if (entry) entry->DeductAmount(amount);
    Save();
    return entry;
}

void ResourceManager::SubtractResource(ResourceType type, int amount) {
    if (const ResourceInfoPtr entry = CountOut(type, amount)) OnResourceAmountChangeEvent.Raise(entry);
}

// Raises the event with the caller's record whether or not an entry was found, unlike the overload
// above.
void ResourceManager::SubtractResource(const ResourceInfoPtr& info) {
    CountOut(info->resourceType, info->Amount);
    OnResourceAmountChangeEvent.Raise(info);
}

// Does not check the balance. Amounts stop at 0, so a cost the player can't meet would go through
// for less; ask IsAmountAvailable first. Each line saves and raises its own event.
void ResourceManager::Pay(const Cost& cost) {
    for (const UpgradeRequirementInfo& line : cost) SubtractResource(line.resourceType, line.RequiredAmount);
}

// The record is taken by value so that it outlives the erase, even if the caller passed an element
// of the list itself, and can still go out with the event.
void ResourceManager::DeleteResource(ResourceInfoPtr info, Callback<> onComplete) {
    std::erase(resourceInfoList, info);
    Save();
    onComplete();
    OnResourceAmountChangeEvent.Raise(info);
}

ResourceInfoPtr ResourceManager::OnUpgradeResourceLevel(ResourceInfoPtr info, Callback<> onComplete) {
    // An item that is not in the store comes back unchanged and onComplete is not called. At the
    // highest level it is called, though the level stays.
    if (!Contains(resourceInfoList, info)) return info;
    if (!info->IsAtMaxLevel()) ++info->Level;
    Save();
    onComplete();
    return info;
}

ResourceInfoPtr ResourceManager::MergeResource(ResourceList items, Callback<> onComplete) {
    // A stable sort lets the caller's order settle ties: of levels 3, 5 and 5, the second item is
    // kept. An empty list throws at the at(0) below.
    std::ranges::stable_sort(items, std::greater(), [](const ResourceInfoPtr& item) { return item->Level; });
    const ResourceInfoPtr kept = items.at(0);
    // Raised before the others go, so the saves and events of DeleteResource already carry the new
    // tier.
    if (kept->Tier < kept->resourceVariant.MaxTier) ++kept->Tier;
    for (const ResourceInfoPtr& item : items) {
        if (item != kept) DeleteResource(item);
    }
    // Needed when the list held nothing but the kept item, as no DeleteResource has saved then.
    Save();
    onComplete();
    return kept;
}

void ResourceManager::RefreshResources() const {
    // Walks a copy, since a listener may add or delete entries and so invalidate iterators into
    // the real list.
    for (const ResourceInfoPtr& entry : ResourceList(resourceInfoList)) {
        if (!IsGear(entry->resourceType)) OnResourceAmountChangeEvent.Raise(entry);
    }
}

}  // namespace duskline
