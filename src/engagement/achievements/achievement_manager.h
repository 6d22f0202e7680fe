#pragma once

#include "economy/resources/resource_info.h"
#include "engagement/achievements/achievement_data.h"

namespace duskline {

struct InGameAchivements;

/// Advances the achievements as the player plays, and pays them when they are claimed.
class AchievementManager final : public Component {
public:
    bool AchievementActive() const;
    /// Adds tasks for the kinds that have opened since the last time.
    void Setup();
    /// The kinds that are open to the player now.
    std::vector<AchievementTask> GetActiveAchievementTask() const;
    /// Null when there is no such group.
    AchievementData* GetAchievementData(AchievementType type);

    /// Advances the kind in every group; the caller stores the lists.
    void StepComplete(AchievementTask type, int count);
    void UpdateInGameAchivements(const InGameAchivements& data);
    void OnResourcePurchaseResponse(bool success);
    void SaveAllAchievementData() const;

    /// Pays a complete, active task and moves its kind on a level. Returns what was paid.
    ResourceList TaskClaim(const AchievementTaskPtr& taskInfo);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// Advances the kind and stores the lists.
    void Feed(AchievementTask type, int count = 1);
    void OnLevelEnd();
    void OnWayfarerUpgrade(bool isFullyUpgraded);
    void OnGearUpgrade(ResourceInfoPtr resourceInfo);
    void OnGearMerge(ResourceInfoPtr newMergedResourceInfo);

    std::vector<Asset<AchievementData>> groups;
    /// The groups as they are played: copies, so that the content stays as it was read.
    std::vector<AchievementData> achievementData;
    /// A level number, from 1.
    int AchievementUnlockLevel = 1;
};

}  // namespace duskline
