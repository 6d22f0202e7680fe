/*
 * Fills a page of the debug console with operations, editable values and one property. The
 * operations that take input read this component's fields when they run, so a value is set first
 * and its operation run afterwards. The work itself is done by the managers reached through the
 * game manager, which must exist by then.
 */
#include "debugging/debug_options.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/world/walkable_nav_mesh_surface.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/resources/inventory_manager.h"
#include "enemies/enemy_manager.h"
#include "engagement/tutorials/tutorial_manager.h"
#include "engine/console/debug_console.h"
#include "engine/save/save_store.h"

namespace duskline {
namespace {

constexpr int everythingUnlockedLevel = 200;
constexpr const char* walkableSurfaceOption = "Walkable_Surface";

// Reads as hidden when there is no surface, which matches the setter doing nothing in that case.
bool IsWalkableSurfaceShown() {
    return WalkableNavMeshSurface::Instance && WalkableNavMeshSurface::Instance->IsShown();
}

/// Outside a level there is no surface, and it stays hidden.
void ShowWalkableSurface(bool shown) {
    const Ref<WalkableNavMeshSurface>& surface = WalkableNavMeshSurface::Instance;
    if (!surface) return;
    shown ? surface->EnableNavMeshRend() : surface->DisableNavMeshRend();
}

}  // namespace

REGISTER_COMPONENT(DebugOptions);

void DebugOptions::OnCreate() {
    DebugConsole& console = Use<DebugConsole>();
    console.AddOperation(this, "UnlockAll", [] { UnlockEverything(); });
    console.AddOperation(this, "DeleteAllData", [] { Use<SaveStore>().EraseAndFreeze(); });
    console.AddOperation(this, "KillAllEnemy", [] {
        // Without an enemy manager there is nothing to kill, and the operation does nothing.
        if (EnemyManager::instance) EnemyManager::instance->KillAllSpawnedEnemy();
    });

    console.AddValue(this, "Unlock_Weapon", unlockWeapon);
    console.AddValue(this, "Level_Number_", Level_Number);
    console.AddOperation(this, "SetLevel", [this] { SetLevel(); });

    console.AddValue(this, "resourceType", resourceType);
    console.AddValue(this, "resourceAmount", resourceAmount);
    console.AddValue(this, "variantIndex", variantIndex);
    console.AddOperation(this, "GetResource", [this] { GetResource(); });

    // A level hides its surface as it starts, and the row then says so.
    console.AddProperty<bool>(this, walkableSurfaceOption, IsWalkableSurfaceShown, ShowWalkableSurface);
    // The surface can also be shown or hidden from outside the console, so its event is passed on
    // under the option's name. That name must stay the one the property was added with, which is
    // why both use the same constant.
    WalkableNavMeshSurface::OnShownChangeEvent.Subscribe(this,
                                                         [this](bool) { OnPropertyChanged(walkableSurfaceOption); });
    console.Listen(this, PropertyChangedEvent);
}

void DebugOptions::UnlockEverything() {
    GameManager& game = *GameManager::Instance;
    game.tutorialManager->CompleteAllTutorial();
    game.weaponDataManager->UnlockAllGuns();
    game.playableCharacterManager->UnlockAllCharacter();
    game.inventoryManager->GetAllResources();
    // The level and the unlocks are set before the lobby loads, so that the lobby opens on the
    // finished state.
    game.levelProgressionManager->SetLevel(everythingUnlockedLevel);
    game.LoadLobby();
}

void DebugOptions::SetLevel() const {
    GameManager& game = *GameManager::Instance;
    // With the weapon option on, the level itself is loaded and the method ends here; otherwise
    // the progression is set to the number and the lobby loads.
    if (unlockWeapon) return game.LoadLevelWithGunUnlock(Level_Number);
    game.levelProgressionManager->SetLevel(Level_Number);
    game.LoadLobby();
}

void DebugOptions::GetResource() const {
    GameManager::Instance->inventoryManager->DebugAddResources(resourceType, resourceAmount, variantIndex);
}

}  // namespace duskline
