/*
 * Gives short names to the managers that hang on the one GameManager. Each call looks the manager
 * up again and returns a reference to it, so the GameManager and that manager must both exist by
 * then.
 */
#pragma once

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/resource_manager.h"

namespace duskline {

/// What the player owns, and can spend.
inline ResourceManager& Store() {
    return *GameManager::Instance->resourceManager;
}

inline WeaponDataManager& Guns() {
    return *GameManager::Instance->weaponDataManager;
}

inline ConsumableManager& Consumables() {
    return *GameManager::Instance->consumableManager;
}

inline GearsManager& Gears() {
    return *GameManager::Instance->gearsManager;
}

/// The playable characters.
inline PlayableCharacterManager& Roster() {
    return *GameManager::Instance->playableCharacterManager;
}

}  // namespace duskline
