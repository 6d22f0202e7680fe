#pragma once

#include "core/game_manager.h"
#include "support/engine_test.h"

namespace duskline {

/// The game's real common scene, and levels written in place.
class GameTest : public EngineTest {
protected:
    /// Starts the managers with Carla selected, and shows no first screen.
    void StartGame();
    /// Starts the game and loads a level of these sectors in place of the first; returns as the level starts.
    /// Each sector is a list of zones, and each zone what it adds to the template level/zone, all in flow style.
    void StartLevel(const std::vector<std::vector<std::string>>& sectors);
    /// Returns as the level starts.
    void LoadLevel(int index);

    static GameManager& Game() { return *GameManager::Instance; }
};

}  // namespace duskline
