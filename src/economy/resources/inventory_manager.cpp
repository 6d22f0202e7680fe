/*
 * Works out what a level pays and passes records to and from the store. Reward entries come from
 * the content table, amounts are drawn or scaled by kills, and each result becomes a new record.
 * The reward methods are const and grant nothing; a caller has to pass their result to
 * AddResources. Calling one again can draw other amounts, so what was shown to the player should
 * be the same list that is added.
 */
#include "economy/resources/inventory_manager.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/foundations/utility.h"

namespace duskline {
namespace {

constexpr float killsForFullConsolation = 5;
constexpr IntRange xpPerKill{1, 2};
constexpr IntRange xpPerHeadShot{5, 6};

// Puts each kind's shard just before the kind itself. A None that ShardOf returns is cleared by
// the erase at the end, which goes over the whole list and not just the new part.
void AppendWithShards(std::vector<ResourceType>& types, const std::vector<ResourceType>& unlocked) {
    for (const ResourceType type : unlocked) {
        types.push_back(ShardOf(type));
        types.push_back(type);
    }
    std::erase(types, ResourceType::None);
}

}  // namespace

REGISTER_COMPONENT(InventoryManager);

void RewardData::Describe(Fields& fields) {
    fields.Required("levelMode", levelMode);
    fields.Required("resources", resources);
}

void LevelRewardTable::Describe(Fields& fields) {
    fields.Optional("randomRewardUnlockLevel", randomRewardUnlockLevel);
    fields.Optional("tutorialRewardData", tutorialRewardData);
    fields.Required("rewardDataList", rewardDataList);
    // GetLevelFailedRewards reads this list, and without it a failed level would pay nothing.
    fields.Expect(!EntriesFor(LevelMode::None).empty(), "rewardDataList", "a failed level needs a list, of mode None");
}

// With two rows for one mode, the first one counts.
std::vector<ChestBoxResource> LevelRewardTable::EntriesFor(LevelMode mode) const {
    const auto* row = FindFirst(rewardDataList, [mode](const RewardData& data) { return data.levelMode == mode; });
    return row ? row->resources : std::vector<ChestBoxResource>();
}

void InventoryManager::Describe(Fields& fields) {
    fields.Required("rewards", rewards);
}

ResourceInfoPtr InventoryManager::GetResourceInfo(ResourceType type, int amount, int variantIndex, int tierNo,
                                                  int levelNo) const {
    return Store().NewRecord(type, amount, variantIndex, tierNo, levelNo);
}

ResourceList InventoryManager::GetResourceInfoList(const std::vector<ResourceType>& types) const {
    ResourceList records;
    for (const ResourceType type : types) records.push_back(GetResourceInfo(type, 1));
    return records;
}

// The amount is drawn here, once per entry, and is fixed in the record from then on. The entry's
// variant and tier ranges are not used.
ResourceList InventoryManager::GetResourceInfosByeChestBoxResource(const std::vector<ChestBoxResource>& entries) const {
    ResourceList records;
    for (const ChestBoxResource& entry : entries) {
        if (entry.resourceType != ResourceType::None)
            records.push_back(GetResourceInfo(entry.resourceType, entry.Amount()));
    }
    return records;
}

void InventoryManager::AddResources(const ResourceList& records) {
    for (const ResourceInfoPtr& record : records) AddResources(record);
}

void InventoryManager::AddResources(const ResourceInfoPtr& record) {
    Store().AddResource(record);
}

void InventoryManager::SubtractResources(const ResourceList& records) {
    for (const ResourceInfoPtr& record : records) SubtractResources(record);
}

void InventoryManager::SubtractResources(const ResourceInfoPtr& record) {
    Store().SubtractResource(record);
}

std::vector<ChestBoxResource> InventoryManager::GetTutorialResources() const {
    const int level = LevelProgressionManager::IncrementalCurrentLevel();
    // The level has to match exactly; a row does not carry over to later levels.
    const auto* row = FindFirst(rewards->tutorialRewardData, [level](const auto& data) { return data.level == level; });
    return row ? row->resources : std::vector<ChestBoxResource>();
}

// Failure is tested first, so scripted rewards go to wins only. They replace the list of the
// finished mode and are not added to it.
ResourceList InventoryManager::GetLevelCompleteRewards(bool isLevelFailed, int killCount) const {
    if (isLevelFailed) return GetLevelFailedRewards(LevelProgressionManager::IncrementalCurrentLevel(), killCount);
    const ResourceList scripted = GetResourceInfosByeChestBoxResource(GetTutorialResources());
    if (!scripted.empty()) return scripted;
    const LevelMode mode = GameManager::Instance->levelProgressionManager->GetFinishedLevelMode();
    return GetResourceInfosByeChestBoxResource(rewards->EntriesFor(mode));
}

// Nothing is drawn here: the kill count picks a point between the ends of the entry's range, and
// the fraction is cut off. With a range of 10 to 17, no kills pay 10, two pay 12 (from 12.8) and
// five pay 17. The entry's fixed amount is ignored, so an entry in this list needs a range.
ResourceList InventoryManager::GetLevelFailedRewards(int level, int killCount) const {
    ResourceList records;
    for (const ChestBoxResource& entry : rewards->EntriesFor(LevelMode::None)) {
        // With the default unlock level of 15, gold bars are left out at 14 and paid at 15.
        if (entry.resourceType == ResourceType::GoldBar && level < rewards->randomRewardUnlockLevel) continue;
        const float amount = Utility::Map(killCount, 0, killsForFullConsolation, entry.range.min, entry.range.max);
        records.push_back(GetResourceInfo(entry.resourceType, static_cast<int>(amount)));
    }
    return records;
}

// One draw sets the rate for all kills, and another for all headshots. At 10 levels played, with 4
// kills, 2 headshots and draws of 2 and 5, the parts are 18 and 20. Without headshots their share
// of 10 moves to the kills, giving 28 and 0, so the levels played count twice either way.
LevelCompleteBonus InventoryManager::GetLevelCompleteBonus(int killCount, int headShot) const {
    const int played = LevelProgressionManager::IncrementalCurrentLevel();
    const int forKills = played + xpPerKill.Draw() * killCount;
    const int forHeadShots = played + xpPerHeadShot.Draw() * headShot;
    if (headShot <= 0)
        return {GetResourceInfo(ResourceType::XP, forKills + played), GetResourceInfo(ResourceType::XP, 0)};
    return {GetResourceInfo(ResourceType::XP, forKills), GetResourceInfo(ResourceType::XP, forHeadShots)};
}

std::vector<ResourceType> InventoryManager::GetActiveResourceTypes() const {
    using enum ResourceType;
    std::vector types{Money, GoldBar, GunUpgradeShard, WayfarerTag};
    AppendWithShards(types, GameManager::Instance->consumableManager->GetConsumableUnlockTypes());
    AppendWithShards(types, GameManager::Instance->gearsManager->GetGearUnlockTypes());
    return types;
}

void InventoryManager::DebugAddResources(ResourceType type, int amount, int variantIndex) {
    AddResources(GetResourceInfo(type, amount, variantIndex));
}

void InventoryManager::GetAllResources() {
    using enum ResourceType;
    for (const ResourceType currency : {Money, GoldBar}) Store().AddResource(currency, 200000);
    for (const ResourceType material : {FighterBadge, GunUpgradeShard, MedkitShard, GrenadeShard, DroneShard,
                                        GearBootsShard, GearVestShard, GearHelmetShard}) {
        Store().AddResource(material, 10000);
    }
    Store().AddResource(MedkitConsumable, 3);
    Store().AddResource(GrenadeConsumable, 2);
    Store().AddResource(DroneConsumable, 4);
    // Gives three of each gear kind in each of three variants, 27 items in all, added one at a
    // time as separate records. Three alike are what one merge takes.
    for (int variant = 0; variant < 3; ++variant) {
        for (int round = 0; round < 3; ++round) {
            for (const ResourceType gear : {GearHelmet, GearBoots, GearVest}) DebugAddResources(gear, 1, variant);
        }
    }
}

}  // namespace duskline
