/*
 * Starts a game over a small generated campaign and gives economy tests short access to its
 * managers and win count. The constructor does the first start; Restart relaunches, adds files and
 * starts again, so saved state is read back as in a new launch. The accessors go through Game() at
 * each call, so call them again after Restart rather than keep references.
 */
#pragma once

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/inventory_manager.h"
#include "economy/resources/resource_manager.h"
#include "support/game_test.h"

namespace duskline {

/// The game's own managers and data, over a campaign of sixteen levels with bosses at 8 and 16.
class EconomyTest : public GameTest {
protected:
    using enum ResourceType;

    EconomyTest() { Start(); }

    /// The files given take the place of the game's own in the new launch.
    void Restart(const std::vector<std::pair<std::string, std::string>>& files = {}) {
        Relaunch();
        // Added between relaunch and start, so the new game finds them as it loads.
        for (const auto& [path, text] : files) AddFile(path, text);
        Start();
    }

    static ResourceManager& Store() { return *Game().resourceManager; }
    static InventoryManager& Inventory() { return *Game().inventoryManager; }
    static WeaponDataManager& Guns() { return *Game().weaponDataManager; }
    // Levels count from 1 here: twelve wins make level 13 the current one.
    static void SetLevelsWon(int count) { Game().levelProgressionManager->SetLevel(count + 1); }

    static std::vector<ResourceType> KindsOf(const ResourceList& records) {
        std::vector<ResourceType> kinds;
        for (const ResourceInfoPtr& record : records) kinds.push_back(record->resourceType);
        return kinds;
    }
    static int EntriesOf(ResourceType type) { return std::ranges::count(KindsOf(Store().Entries()), type); }

private:
    void Start() {
        std::string campaign = "levels:\n";
        for (int index = 0; index < 16; ++index) {
            // Indexes count from 0, so 7 and 15 are the bosses. Their inserted text also carries
            // the extra BossType key.
            campaign +=
                Format("  - {{levelIndex: {}, levelScene: Level01, environment: IndustrialArea, levelType: {}}}\n",
                       index, index % 8 == 7 ? "Boss, BossType: Drone" : "Human");
        }
        AddFile("data/levels.yaml",
                campaign + "environments: [{environmentType: IndustrialArea, sceneName: IndustrialScene}]");
        StartGame();
    }
};

}  // namespace duskline
