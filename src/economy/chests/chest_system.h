#pragma once

#include "economy/chests/chest_data.h"
#include "economy/resources/resource_info.h"
#include "toolkit/bridge/remote_settings.h"

namespace duskline {

class ChestBoxRewardManager;

struct LevelLoot {
    ResourceList rewards;
    bool isScripted = false;
};

/// Finds, rolls and opens chests, and keeps the one that is won but not yet in a slot.
class ChestSystem final : public Component {
public:
    /// The level number from which the chest slots can be used.
    int chestSlotUnlockLevel = 9;
    ChestTime remoteChestTime;
    /// Raised once the rewards are in the store.
    Event<Asset<ChestData>, ResourceList> OnChestBoxOpenEvent;

    /// Empty when no chest has that index.
    Asset<ChestData> GetChestData(int chestIndex) const;
    /// The small, the medium, or for any other kind the large chest.
    static int GetChestIndex(ChestBoxType type);

    /// The claimed chest, or empty. It survives a relaunch, and a later claim replaces it.
    Asset<ChestData> GetNewClaimedChestBox() const;
    /// Claims the chest of that index, if there is one.
    Asset<ChestData> GetChestBoxInstantly(int chestIndex);
    /// Claims the chest of the level just finished, if it gives one.
    Asset<ChestData> GetLevelCompleteChestBox(bool isNormalLevelActive);
    /// The claimed chest was placed in a slot, opened or discarded.
    void ClearClaimedChest();

    /// One roll, with first-time rewards marked.
    ResourceList GetRewardInfos(const ChestData& chest);
    /// The same without one record of each listed kind, topped up with money to the chest's limit.
    ResourceList GetRewardInfos(const ChestData& chest, const std::vector<ResourceType>& typesToExclude);
    /// That many separate records, drawn from one roll with repeats; none when nothing is left to draw.
    ResourceList GetRandomRewardInfos(int chestIndex, int count, const std::vector<ResourceType>& typesToExclude);
    /// Marks each record whose kind has never been rolled before, and remembers the kind.
    ResourceList CheckFirstTimeResourceInfos(ResourceList records);
    /// Up to four entries of distinct kinds that are of use to the player.
    std::vector<ChestBoxResource> GetAchievementRewards(int count) const;
    /// The loot of the level about to be played.
    LevelLoot GetLootRewardResourceInfos();
    ResourceList GetLootResourceInfos();

    /// Grants the rewards and announces them.
    void OpenChestBox(Asset<ChestData> chest, const ResourceList& rewards);
    void OpenChestBox(Asset<ChestData> chest) { OpenChestBox(chest, GetRewardInfos(*chest)); }

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnStart() override;
    void CheckChestList() const;
    void CheckEarlyChests() const;
    void OnChestTimeDataLoad(const ChestTime& chestTime);
    Asset<ChestData> Claim(Asset<ChestData> chest);

    Ref<ChestBoxRewardManager> chestBoxRewardManager;
    std::vector<Asset<ChestData>> ChestDatas;
    std::vector<ResourceType> firstTimeResourceTypes{ResourceType::Money, ResourceType::GoldBar};
};

}  // namespace duskline
