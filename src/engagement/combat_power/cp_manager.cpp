/*
 * Keeps a difficulty value in the preferences, clamped to the configured range when written, and
 * tells whether the current level has reached the extra enemies.
 */
#include "engagement/combat_power/cp_manager.h"

#include "core/progression/level_progression_manager.h"

namespace duskline {

REGISTER_COMPONENT(CP_Manager);

void CP_Manager::Describe(Fields& fields) {
    fields.Optional("MaxDifficultyValue", MaxDifficultyValue);
    fields.Optional("MinDifficultyValue", MinDifficultyValue);
    fields.Optional("extraEnemyActiveLevel", extraEnemyActiveLevel);
}

bool CP_Manager::ExtraEnemyActive() const {
    // Zero or less turns them off for good; with 10, they are active from level 10 onwards.
    return extraEnemyActiveLevel > 0 && LevelProgressionManager::LevelNumber() >= extraEnemyActiveLevel;
}

int CP_Manager::DifficultyValue() const {
    return Preferences::GetInt(difficultyValueKey);
}

void CP_Manager::SetDifficultyValue(int value) {
    Preferences::SetInt(difficultyValueKey, std::clamp(value, MinDifficultyValue, MaxDifficultyValue));
}

}  // namespace duskline
