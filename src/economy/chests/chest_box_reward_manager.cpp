/*
 * Turns a chest's entries into reward records. Each category method narrows the entries to kinds
 * that are unlocked or that suit the chest type, and passes them through RollEntries, which has
 * the inventory manager make the records; unlocked gear also yields whole items directly.
 * GetAllResourceInfos joins the categories and adds forced kinds, then GetRewardInfos shuffles and
 * cuts to the limit. The other lookups read the two level tables or the mode of the finished
 * level.
 */
#include "economy/chests/chest_box_reward_manager.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/inventory_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

InventoryManager& Inventory() {
    return *GameManager::Instance->inventoryManager;
}

// The two lists must be different objects, since a vector cannot insert a range of its own
// elements.
void Append(ResourceList& list, const ResourceList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Works on its own copy, so callers can go on using their list of unlocked types.
std::vector<ResourceType> ShardsOf(std::vector<ResourceType> types) {
    std::ranges::transform(types, types.begin(), ShardOf);
    return types;
}

}  // namespace

REGISTER_COMPONENT(ChestBoxRewardManager);

void TutorialChestData::Describe(Fields& fields) {
    fields.Required("level", level);
    fields.Required("chestData", chestData);
}

void ChestBoxRewardManager::Describe(Fields& fields) {
    fields.Required("lootData", lootData);
    fields.Required("tutorialChestData", tutorialChestData);
    // LootUnlockLevel and ChestBoxUnlockLevel take the first row as the lowest level, which holds
    // only while the rows ascend.
    fields.Expect(std::ranges::is_sorted(lootData, {}, &TutorialRewardData::level), "lootData", "levels must ascend");
    fields.Expect(std::ranges::is_sorted(tutorialChestData, {}, &TutorialChestData::level), "tutorialChestData",
                  "levels must ascend");
}

ResourceList ChestBoxRewardManager::GetRewardInfos(const ChestData& chest) const {
    // Shuffling has to precede the cut; otherwise the categories appended first would crowd out
    // the later ones.
    ResourceList rewards = GetShuffle(GetAllResourceInfos(chest));
    // With eight candidates, a limit of 3 gives three, 10 gives eight and -1 gives none.
    // Unclamped, a limit of 10 would pad the list with two null records.
    rewards.resize(std::clamp<int>(chest.resourceLimit, 0, rewards.size()));
    return rewards;
}

ResourceList ChestBoxRewardManager::GetAllResourceInfos(const ChestData& chest) const {
    ResourceList candidates = GetPlayableCharacterChestRewardResourceInfos(chest);
    Append(candidates, GetWeaponChestRewardResourceInfos(chest));
    Append(candidates, GetGearsChestRewardResourceInfos(chest));
    Append(candidates, GetConsumableChestRewardResourceInfos(chest));
    Append(candidates, GetCommonChestRewardResourceInfos(chest));
    if (!chest.isForceUnlock) return candidates;

    for (const ResourceType forced : chest.forceUnlockResources) {
        // A forced kind that was rolled anyway is not added twice. Forcing bypasses the unlock
        // checks and makes the kind a candidate; the limit in GetRewardInfos still applies to it.
        if (FindFirst(candidates, [forced](const auto& reward) { return reward->resourceType == forced; })) continue;
        Append(candidates, GetResourceInfoByChestBoxResources({chest.GetChestBoxResource(forced)}));
    }
    return candidates;
}

ResourceList ChestBoxRewardManager::GetWeaponChestRewardResourceInfos(const ChestData& chest) const {
    return RollEntries(chest, GameManager::Instance->weaponDataManager->GetAvailableResourceTypes());
}

ResourceList ChestBoxRewardManager::GetPlayableCharacterChestRewardResourceInfos(const ChestData& chest) const {
    // Below the unlocking level the chest gives no badges, even if it has an entry for them.
    if (LevelProgressionManager::IncrementalCurrentLevel() < GameManager::Instance->WayfarerUnlockingLevel) return {};
    return RollEntries(chest, {ResourceType::FighterBadge});
}

ResourceList ChestBoxRewardManager::GetGearsChestRewardResourceInfos(const ChestData& chest) const {
    const std::vector<ResourceType> unlocked = GameManager::Instance->gearsManager->GetGearUnlockTypes();
    ResourceList candidates;
    for (const ResourceType type : unlocked) {
        const ChestBoxResource entry = chest.GetChestBoxResource(type);
        // The lookup can return an entry of another kind when the chest has none of this one, so
        // the kind is compared before an item is made.
        if (entry.resourceType == type) candidates.push_back(GetGearsResourceInfo(type, entry));
    }
    Append(candidates, RollEntries(chest, ShardsOf(unlocked)));
    return candidates;
}

ResourceList ChestBoxRewardManager::GetConsumableChestRewardResourceInfos(const ChestData& chest) const {
    const std::vector<ResourceType> unlocked = GameManager::Instance->consumableManager->GetConsumableUnlockTypes();
    // Shards and whole consumables go into one request, so both are picked only for unlocked
    // kinds.
    std::vector<ResourceType> types = ShardsOf(unlocked);
    types.insert(types.end(), unlocked.begin(), unlocked.end());
    return RollEntries(chest, types);
}

ResourceList ChestBoxRewardManager::GetCommonChestRewardResourceInfos(const ChestData& chest) const {
    return RollEntries(chest, CurrenciesOf(chest.m_ChestBoxType));
}

ResourceInfoPtr ChestBoxRewardManager::GetGearsResourceInfo(ResourceType type, const ChestBoxResource& entry) const {
    const int variant = entry.Variant();
    return Inventory().GetResourceInfo(type, entry.Amount(), variant, entry.TierNo());
}

std::vector<ChestBoxResource> ChestBoxRewardManager::GetChestBoxResources(
    const ChestData& chest, const std::vector<ResourceType>& types) const {
    std::vector<ChestBoxResource> entries;
    for (const ChestBoxResource& entry : chest.chestBoxResources) {
        // Rows that compare equal count once, while different rows of the same kind all stay in.
        if (Contains(types, entry.resourceType) && !Contains(entries, entry)) entries.push_back(entry);
    }
    return GetShuffle(entries);
}

// Kinds for which the chest has no entry drop out silently, so callers may pass everything that is
// unlocked.
ResourceList ChestBoxRewardManager::RollEntries(const ChestData& chest, const std::vector<ResourceType>& types) const {
    return GetResourceInfoByChestBoxResources(GetChestBoxResources(chest, types));
}

ResourceList ChestBoxRewardManager::GetResourceInfoByChestBoxResources(
    const std::vector<ChestBoxResource>& entries) const {
    return Inventory().GetResourceInfosByeChestBoxResource(entries);
}

std::optional<std::vector<ChestBoxResource>> ChestBoxRewardManager::TutorialLootResources(int level) const {
    // The level must match exactly: rows for 3 and 6 give nothing at 4. The empty optional tells a
    // missing row from a row with no resources.
    const auto* row = FindFirst(lootData, [level](const auto& loot) { return loot.level == level; });
    return row ? std::optional(row->resources) : std::nullopt;
}

Asset<ChestData> ChestBoxRewardManager::GetTutorialChestData(int level) const {
    const auto* row = FindFirst(tutorialChestData, [level](const auto& scripted) { return scripted.level == level; });
    return row ? row->chestData : nullptr;
}

int ChestBoxRewardManager::GetLevelCompleteChestBoxIndex(bool isNormalLevelActive) const {
    // A normal level gives a small chest only when the caller's flag is set. Modes not named here
    // give none, so callers must handle -1.
    switch (GameManager::Instance->levelProgressionManager->GetFinishedLevelMode()) {
        case LevelMode::BossLevel: return chest_index::large;
        case LevelMode::LastLevel: return chest_index::medium;
        case LevelMode::MidLevel: return chest_index::small;
        case LevelMode::NormalLevel: return isNormalLevelActive ? chest_index::small : chest_index::none;
        default: return chest_index::none;
    }
}

}  // namespace duskline
