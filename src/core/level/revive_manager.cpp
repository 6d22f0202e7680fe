/*
 * Reads the terms of a revive from data and decides by the number of levels won whether it is
 * offered.
 */
#include "core/level/revive_manager.h"

#include "core/progression/level_progression_manager.h"

namespace duskline {

REGISTER_COMPONENT(ReviveManager);

void ReviveManager::Describe(Fields& fields) {
    fields.Required("reviveCost", reviveCost);
    fields.Required("reviveCountDownTime", reviveCountDownTime);
    fields.Required("afterReviveDamageCoolDownTime", afterReviveDamageCoolDownTime);
    fields.Required("reviveActivateLevelNo", reviveActivateLevelNo);
}

bool ReviveManager::IsReviveAvailableInLevel() const {
    // The comparison is strict: with reviveActivateLevelNo at 3, three wins are not enough and
    // four are.
    return reviveActivateLevelNo < LevelProgressionManager::IncrementalCurrentLevel();
}

}  // namespace duskline
