#pragma once

#include "core/progression/level_type.h"
#include "economy/resources/chest_box_resource.h"
#include "economy/resources/resource_info.h"

namespace duskline {

/// What finishing a level of one mode pays. The mode None stands for a failed level.
struct RewardData {
    LevelMode levelMode = LevelMode::None;
    std::vector<ChestBoxResource> resources;

    void Describe(Fields& fields);
    ChestBoxResource GetResource(ResourceType type) const { return EntryOf(resources, type); }
};

/// What levels pay.
struct LevelRewardTable {
    /// The count of levels played from which a failed level also pays gold bars.
    int randomRewardUnlockLevel = 15;
    std::vector<TutorialRewardData> tutorialRewardData;
    std::vector<RewardData> rewardDataList;

    void Describe(Fields& fields);
    /// Empty when the mode has no list.
    std::vector<ChestBoxResource> EntriesFor(LevelMode mode) const;
};

/// The experience shown at the end of a won level.
struct LevelCompleteBonus {
    ResourceInfoPtr kills;
    ResourceInfoPtr headShots;
};

/// Turns reward lists into records, and hands records to the store. Nothing is granted until it is added.
class InventoryManager final : public Component {
public:
    ResourceInfoPtr GetResourceInfo(ResourceType type, int amount, int variantIndex = 0, int tierNo = 1,
                                    int levelNo = 1) const;
    /// One unit of each kind.
    ResourceList GetResourceInfoList(const std::vector<ResourceType>& types) const;
    /// Draws each entry's amount; gear comes as the first variant at tier 1. Entries of kind None are skipped.
    ResourceList GetResourceInfosByeChestBoxResource(const std::vector<ChestBoxResource>& entries) const;

    void AddResources(const ResourceList& records);
    void AddResources(const ResourceInfoPtr& record);
    void SubtractResources(const ResourceList& records);
    void SubtractResources(const ResourceInfoPtr& record);

    /// The scripted rewards at the current count of levels played; usually empty.
    std::vector<ChestBoxResource> GetTutorialResources() const;
    /// For the level that has just ended; after a win, the count has already moved past it.
    ResourceList GetLevelCompleteRewards(bool isLevelFailed, int killCount) const;
    /// Grows with the first five kills.
    ResourceList GetLevelFailedRewards(int level, int killCount) const;
    LevelCompleteBonus GetLevelCompleteBonus(int killCount, int headShot) const;
    /// The kinds that are of use to the player by now.
    std::vector<ResourceType> GetActiveResourceTypes() const;

    void DebugAddResources(ResourceType type, int amount, int variantIndex);
    /// The debug grant of plenty of everything.
    void GetAllResources();
    const Asset<LevelRewardTable>& RewardTable() const { return rewards; }

private:
    void Describe(Fields& fields) override;

    Asset<LevelRewardTable> rewards;
};

}  // namespace duskline
