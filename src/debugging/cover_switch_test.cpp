/*
 * Drives a player through a test scene: one second after the start the player is initialised and
 * sent to the zone, and two actions then switch cover or load the selected avatar.
 */
#include "debugging/cover_switch_test.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_movement.h"
#include "core/game_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "economy/characters/playable_character_manager.h"

namespace duskline {

REGISTER_COMPONENT(CoverSwitchTest);

void CoverSwitchTest::Describe(Fields& fields) {
    fields.Required("playerEntity", playerEntity);
    fields.Required("zone", zone);
    fields.Required("coverEntities", coverEntities);
    fields.Action("SwitchCover", this, &CoverSwitchTest::SwitchCover);
    fields.Action("SpawnPlayer", this, &CoverSwitchTest::SpawnPlayer);
}

void CoverSwitchTest::OnStart() {
    AfterRealTime(1, [this] {
        playerEntity->Init();
        playerEntity->Get<PlayerMovement>()->MoveToZone(zone);
    });
}

void CoverSwitchTest::SwitchCover() {
    playerEntity->Get<PlayerMovement>()->SwitchCover(coverEntities[coverIndex]);
    // Wraps round at the end of the list, so three covers are visited as 0, 1, 2, 0. The list
    // needs at least one cover.
    coverIndex = (coverIndex + 1) % coverEntities.size();
}

void CoverSwitchTest::SpawnPlayer() {
    GameManager::Instance->playableCharacterManager->LoadSelectedPlayerAvatar({});
}

}  // namespace duskline
