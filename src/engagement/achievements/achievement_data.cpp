/*
 * Builds a group's active tasks from its templates and keeps them stored. Setup hands out first
 * tasks, TaskComplete swaps a claimed one for its next level, and both go through AddTaskInfo,
 * which allows one task of a kind, and then save the list.
 */
#include "engagement/achievements/achievement_data.h"

#include "core/game_manager.h"
#include "economy/chests/chest_system.h"

namespace duskline {
namespace {

constexpr int firstRewardCount = 2;
constexpr int mostRewards = 4;

}  // namespace

void AchievementData::Describe(Fields& fields) {
    fields.Required("achievementType", achievementType);
    fields.Required("achievementInfo", achievementInfo);
}

AchievementTaskPtr AchievementData::GetActiveTaskInfo(AchievementTask achievementTask) const {
    const auto task = std::ranges::find(activeAchievementInfo, achievementTask, &AchievementTaskInfo::achievementTask);
    return task == activeAchievementInfo.end() ? nullptr : *task;
}

AchievementTaskInfo* AchievementData::GetTaskInfo(AchievementTask achievementTask) {
    const auto task = std::ranges::find(achievementInfo, achievementTask, &AchievementTaskInfo::achievementTask);
    return task == achievementInfo.end() ? nullptr : &*task;
}

void AchievementData::LoadActiveTasks() {
    ClearActiveAchievement();
    if (auto stored = Records::Load<std::vector<AchievementTaskPtr>>(achievementSaveKey())) {
        activeAchievementInfo = std::move(*stored);
    }
    // Lookups read through each pointer without a check, so null entries must go before the list
    // is used.
    std::erase(activeAchievementInfo, nullptr);
}

void AchievementData::Setup(const std::vector<AchievementTask>& activeTasks) {
    for (const AchievementTask kind : activeTasks) {
        AchievementTaskInfo* coreTask = GetTaskInfo(kind);
        if (!coreTask) continue;
        coreTask->rewardCount = firstRewardCount;
        coreTask->level = 1;
        AddTaskInfo(*coreTask);
    }
    SaveActiveTasks();
}

void AchievementData::TaskComplete(AchievementTaskPtr taskInfo) {
    // Must come before AddTaskInfo, which would find the claimed task still in the list and add
    // nothing. The pointer is passed by value, so the task outlives its removal.
    std::erase(activeAchievementInfo, taskInfo);
    if (AchievementTaskInfo* coreTask = GetTaskInfo(taskInfo->achievementTask)) {
        // The level comes from the claimed task, as that is what gets stored; the template's own
        // level is not.
        coreTask->level = taskInfo->level + 1;
        // One more than the template holds, up to the limit: 2 becomes 3, and 4 stays 4.
        coreTask->rewardCount = std::min(coreTask->rewardCount + 1, mostRewards);
        AddTaskInfo(*coreTask);
    }
    SaveActiveTasks();
}

void AchievementData::AddTaskInfo(const AchievementTaskInfo& coreTask) {
    // Leaves an existing task and its progress alone, so Setup can be repeated.
    if (!Exists(coreTask.achievementTask)) activeAchievementInfo.push_back(GetAchievementTaskInfo(coreTask));
}

AchievementTaskPtr AchievementData::GetAchievementTaskInfo(const AchievementTaskInfo& coreTask) const {
    // Works on a copy, so scaling the target and rewards does not touch the template.
    const auto task = std::make_shared<AchievementTaskInfo>(coreTask);
    task->achievementType = achievementType;
    // Grows in even steps: a template target of 10 gives 10 at level 1 and 30 at level 3.
    task->target = coreTask.level * coreTask.target;
    task->rewards = GameManager::Instance->chestSystem->GetAchievementRewards(coreTask.rewardCount);
    for (ChestBoxResource& reward : task->rewards) {
        // The level is added, not multiplied: a reward of 50 becomes 53 at level 3.
        reward.amount = reward.Amount() + task->level;
        reward.showAmount = true;
    }
    return task;
}

}  // namespace duskline
