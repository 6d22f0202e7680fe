#pragma once

#include "engagement/achievements/achievement_task_info.h"

namespace duskline {

/// One group of achievements: its templates, which are content, and its active tasks, which are stored.
class AchievementData {
public:
    AchievementType achievementType = AchievementType::None;
    /// At most one of each kind, oldest first.
    std::vector<AchievementTaskPtr> activeAchievementInfo;

    void Describe(Fields& fields);
    /// Null when the kind has no active task.
    AchievementTaskPtr GetActiveTaskInfo(AchievementTask achievementTask) const;
    bool Exists(AchievementTask achievementTask) const { return GetActiveTaskInfo(achievementTask) != nullptr; }

    /// Gives a first task to each of these kinds that has a template and no task yet.
    void Setup(const std::vector<AchievementTask>& activeTasks);
    /// Replaces a claimed task with the next level of its kind, at the end of the list.
    void TaskComplete(AchievementTaskPtr taskInfo);

    void LoadActiveTasks();
    void SaveActiveTasks() const { Records::Save(achievementSaveKey(), activeAchievementInfo); }
    void ClearActiveAchievement() { activeAchievementInfo.clear(); }

private:
    std::string achievementSaveKey() const { return Format("achievementSaveKey_{}", EnumName(achievementType)); }
    /// The kind's template, or null.
    AchievementTaskInfo* GetTaskInfo(AchievementTask achievementTask);
    void AddTaskInfo(const AchievementTaskInfo& coreTask);
    AchievementTaskPtr GetAchievementTaskInfo(const AchievementTaskInfo& coreTask) const;

    std::vector<AchievementTaskInfo> achievementInfo;
};

}  // namespace duskline
