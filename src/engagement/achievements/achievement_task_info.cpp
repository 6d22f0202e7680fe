/*
 * Reads a task's fields, advances its progress and builds its caption. A step that reaches the
 * target sets IsComplete, and later steps are ignored.
 */
#include "engagement/achievements/achievement_task_info.h"

namespace duskline {

void AchievementTaskInfo::Describe(Fields& fields) {
    fields.Required("achievementTask", achievementTask);
    fields.Optional("achievementType", achievementType);
    fields.Optional("level", level);
    fields.Optional("progress", progress);
    fields.Required("target", target);
    fields.Required("message", message);
    fields.Optional("addXp", addXp);
    fields.Optional("rewardCount", rewardCount);
    fields.Optional("rewards", rewards);
    fields.Optional("IsComplete", IsComplete);
    fields.Optional("IsAlertShown", IsAlertShown);
    fields.Expect(target > 0, "target", "must be above 0");
}

void AchievementTaskInfo::StepComplete(int value) {
    if (IsComplete) return;
    // With progress 8 and target 10, a step of 5 stores 10, so the equality test below also
    // catches an overshoot.
    progress = std::min(progress + value, target);
    IsComplete = progress == target;
}

std::string AchievementTaskInfo::Caption() const {
    constexpr std::string_view mark = "[X]";
    std::string text = message;
    // Each search resumes where the last number was put in; digits cannot form the mark, so the
    // loop ends.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), std::to_string(target));
    }
    return text;
}

}  // namespace duskline
