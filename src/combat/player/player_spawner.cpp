#include "combat/player/player_spawner.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_shooting_system.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"

namespace duskline {

REGISTER_COMPONENT(PlayerSpawner);

void PlayerSpawner::OnCreate() {
    Instance = this;
    // The zones subscribe as the level starts, and the last death ends the level inside its own event, where the
    // end screen reads the count. So the player's count is first in line, from before the player has even loaded.
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, [this] {
        if (playerEntity) playerEntity->playerShootingSystem->CountKill();
    });
}

void PlayerSpawner::SpawnPlayer(Callback<> OnComplete) {
    const auto arrived = [this, OnComplete](Asset<Template> character) {
        playerEntity = Instantiate<PlayerEntity>(character, GetTransform());
        playerEntity->Init();
        OnComplete();
    };
    GameManager::Instance->playableCharacterManager->LoadSelectedPlayerAvatar({this, arrived});
}

}  // namespace duskline
