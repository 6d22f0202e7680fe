#pragma once

#include "economy/chests/chest_data.h"
#include "economy/resources/resource_info.h"

namespace duskline {

/// The chest that one particular level gives in place of the usual.
struct TutorialChestData {
    /// A count of levels played.
    int level = 0;
    Asset<ChestData> chestData;

    void Describe(Fields& fields);
};

/// Rolls a chest into rewards, among the kinds that the player has unlocked. Every call makes new records.
class ChestBoxRewardManager final : public Component {
public:
    /// At most the chest's limit, each candidate as likely as any other.
    ResourceList GetRewardInfos(const ChestData& chest) const;
    /// Every candidate, before the limit.
    ResourceList GetAllResourceInfos(const ChestData& chest) const;
    ResourceList GetResourceInfoByChestBoxResources(const std::vector<ChestBoxResource>& entries) const;

    /// The counts of levels played from which there is loot, and a chest at the end of a level.
    int LootUnlockLevel() const { return lootData.at(0).level; }
    int ChestBoxUnlockLevel() const { return tutorialChestData.at(0).level; }
    std::optional<std::vector<ChestBoxResource>> TutorialLootResources(int level) const;
    const std::vector<TutorialChestData>& ScriptedChests() const { return tutorialChestData; }
    /// Empty unless that count of levels played has a scripted chest.
    Asset<ChestData> GetTutorialChestData(int level) const;
    /// The chest for the level just finished, or chest_index::none.
    int GetLevelCompleteChestBoxIndex(bool isNormalLevelActive) const;

private:
    void Describe(Fields& fields) override;
    ResourceList GetWeaponChestRewardResourceInfos(const ChestData& chest) const;
    ResourceList GetPlayableCharacterChestRewardResourceInfos(const ChestData& chest) const;
    ResourceList GetGearsChestRewardResourceInfos(const ChestData& chest) const;
    ResourceList GetConsumableChestRewardResourceInfos(const ChestData& chest) const;
    ResourceList GetCommonChestRewardResourceInfos(const ChestData& chest) const;
    /// One item, of a variant and a tier drawn from the entry's ranges.
    ResourceInfoPtr GetGearsResourceInfo(ResourceType type, const ChestBoxResource& entry) const;
    /// The chest's distinct entries of those kinds, shuffled.
    std::vector<ChestBoxResource> GetChestBoxResources(const ChestData& chest,
                                                       const std::vector<ResourceType>& types) const;
    ResourceList RollEntries(const ChestData& chest, const std::vector<ResourceType>& types) const;

    /// Both in ascending order of level.
    std::vector<TutorialRewardData> lootData;
    std::vector<TutorialChestData> tutorialChestData;
};

}  // namespace duskline
