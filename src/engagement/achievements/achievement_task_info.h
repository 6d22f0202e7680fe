#pragma once

#include "economy/resources/chest_box_resource.h"

namespace duskline {

/// A group of tasks with its own stored list. The name forms the stored key.
enum class AchievementType { None, Main };

/// The kinds of task. The numbers are stored in the save.
enum class AchievementTask {
    None,
    UpgradeGun,
    DO_NOT_USE_UpgradeHeavyGun,
    UseMedkit,
    UseDrone,
    UseGrenade,
    UpgradeWayfarer,
    UpgradeGear,
    MergeGear,
    Headshot,
    KillHumanEnemy,
    KillZombieEnemy,
    DestroyDrone,
    ExplodeBarrel,
    OpenSmallChestBox,
    OpenMediumChestBox,
    OpenLargeChestBox,
    OpenExtraLargeChestbox,
    CompleteBossRush,
    JoinDiscord,
    PurchaseFromShop,
    MaxUpgradeWayfarer,
    UpgradeGearToLevel,
    MergeGearToTier,
    RecycleGear,
    UpgradeHelmet,
    UpgradeVest,
    UpgradeBoots,
    DoubleKill,
    TripleKill,
    RampageKill,
};

/// One task, or the template from which a kind's tasks are made.
struct AchievementTaskInfo {
    AchievementTask achievementTask = AchievementTask::None;
    AchievementType achievementType = AchievementType::None;
    int level = 1;
    int progress = 0;
    /// On a template, the target for each level.
    int target = 1;
    /// "[X]" stands for the target.
    std::string message;
    int addXp = 0;
    /// On a template, how many rewards its next task draws.
    int rewardCount = 0;
    std::vector<ChestBoxResource> rewards;
    bool IsComplete = false;
    /// The player has been told that it is complete.
    bool IsAlertShown = false;

    void Describe(Fields& fields);
    /// Progress stops at the target.
    void StepComplete(int value);
    /// From 0 to 1.
    float Share() const { return static_cast<float>(progress) / static_cast<float>(target); }
    /// The message with the target filled in.
    std::string Caption() const;
};

using AchievementTaskPtr = std::shared_ptr<AchievementTaskInfo>;

}  // namespace duskline
