#include "combat/player/player_spawner.h"

#include "combat/player/player_entity.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"

namespace duskline {

REGISTER_COMPONENT(PlayerSpawner);

void PlayerSpawner::SpawnPlayer(Callback<> OnComplete) {
    const auto arrived = [this, OnComplete](Asset<Template> character) {
        playerEntity = Instantiate<PlayerEntity>(character, GetTransform());
        playerEntity->Init();
        OnComplete();
    };
    GameManager::Instance->playableCharacterManager->LoadSelectedPlayerAvatar({this, arrived});
}

}  // namespace duskline
