/*
 * Counts through a pointer to member, so that one function serves every counter in the struct.
 */
#include "core/level/in_game_achievement_tracker.h"

namespace duskline {

REGISTER_COMPONENT(InGameAchievementTracker);

void InGameAchievementTracker::OnCreate() {
    Instance = this;
}

void InGameAchievementTracker::Count(int InGameAchivements::*counter) {
    if (Instance) ++(Instance->inGameAchivements.*counter);
}

}  // namespace duskline
