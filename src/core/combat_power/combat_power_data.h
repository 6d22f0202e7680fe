#pragma once

#include "engine/engine.h"

namespace duskline {

/// What the player took into one level, and the power of each piece. A label is empty where nothing was worn.
struct CombatPowerInfo {
    /// The chapter and the level number, as "02_007".
    std::string level;
    std::string type;
    int gap = 0;
    int playerCP = 0;
    int recomCP = 0;
    std::string Char;
    int charCP = 0;
    int gunCP = 0;
    std::string light;
    int gearCP = 0;
    std::string helmet;
    int helmetCP = 0;
    std::string boot;
    int bootCP = 0;
    std::string vest;
    int vestCP = 0;

    std::string ToString() const;
};

/// The tuning log: a row for each level loaded in this run. It is never stored.
struct CombatPowerData {
    std::vector<CombatPowerInfo> levelCombatPower;

    /// Appends the row of the level about to be played, and writes it to the log.
    void UpdateInfo();
    void ClearData() { levelCombatPower.clear(); }
};

}  // namespace duskline
