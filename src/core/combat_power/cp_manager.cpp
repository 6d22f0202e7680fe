/*
 * Keeps the difficulty value in the preferences, tells from which level extra enemies appear, and
 * adds a tuning row at each level load if asked to.
 */
#include "core/combat_power/cp_manager.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"

namespace duskline {

REGISTER_COMPONENT(CP_Manager);

void CP_Manager::Describe(Fields& fields) {
    fields.Optional("MaxDifficultyValue", MaxDifficultyValue);
    fields.Optional("MinDifficultyValue", MinDifficultyValue);
    fields.Optional("extraEnemyActiveLevel", extraEnemyActiveLevel);
    fields.Optional("keepsTuningLog", keepsTuningLog);
}

void CP_Manager::OnStart() {
    GameManager::Instance->OnLoadingGameLevelEvent.Subscribe(this, [this] {
        // Read at every load, so the log can be switched on or off during a run.
        if (keepsTuningLog) combatPowerData.UpdateInfo();
    });
}

bool CP_Manager::ExtraEnemyActive() const {
    return extraEnemyActiveLevel > 0 && LevelProgressionManager::LevelNumber() >= extraEnemyActiveLevel;
}

int CP_Manager::DifficultyValue() const {
    return Preferences::GetInt(difficultyValueKey);
}

void CP_Manager::SetDifficultyValue(int value) {
    // With the default bounds 900 is stored as 700 and -600 as -450. The minimum must not exceed
    // the maximum, or std::clamp is undefined.
    Preferences::SetInt(difficultyValueKey, std::clamp(value, MinDifficultyValue, MaxDifficultyValue));
}

}  // namespace duskline
