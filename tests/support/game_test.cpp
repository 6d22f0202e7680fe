/*
 * Starts the real game for tests, and lets them load levels built from lists of zones. StartLevel
 * writes the scene file, calls StartGame and then LoadLevel, which steps frames until the first
 * sector has started. Files are added before the scenes that need them are loaded.
 */
#include "support/game_test.h"

#include "core/level/game_mode_manager.h"
#include "core/loading/scene_names.h"
#include "core/progression/level_progression_manager.h"
#include "core/zones/sector_manager.h"
#include "economy/characters/playable_character_manager.h"

namespace duskline {

void GameTest::StartGame() {
    AddFile("templates/common/game_manager.yaml",
            "GameManager: {playingLevelWithoutComingToLobby: 3, loadLevel: false}");
    Scenes::LoadNow(TFKSceneLoader::CommonScene);
    Game().playableCharacterManager->SetSelectedPlayerCharacter(ResourceType::Carla);
    Game().gameModeManager->CurrentGameMode = GameMode::Normal;
    Frames();
}

void GameTest::StartLevel(const std::vector<std::vector<std::string>>& sectors) {
    constexpr int zoneSpacing = 18;
    std::string scene = "- from: level/services\n- from: level/world\n  children:\n";
    // Begins one spacing early because z grows before it is written: the zones lie at 5, 23, 41
    // and so on, and the count runs on from one sector to the next.
    int z = 5 - zoneSpacing;
    for (const std::vector<std::string>& zones : sectors) {
        scene += "    - from: level/sector\n      children:\n";
        for (const std::string& zone : zones) {
            scene += Format("        - {{from: level/zone, position: [0, 0, {}], {}}}\n", z += zoneSpacing, zone);
        }
    }
    AddFile("scenes/levels/Level01.yaml", scene);
    StartGame();
    LoadLevel(0);
}

void GameTest::LoadLevel(int index) {
    Game().LoadLevel(index);
    ASSERT_TRUE(RunUntil([] {
        return !Game().levelProgressionManager->IsLoading() && SectorManager::Instance &&
               SectorManager::Instance->IsCurrentSectorStart();
    }));
}

}  // namespace duskline
