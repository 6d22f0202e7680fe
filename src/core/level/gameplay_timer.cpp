/*
 * Adds up frame time from the level start event to the level complete event; the total then stays
 * readable until another start resets it.
 */
#include "core/level/gameplay_timer.h"

#include "core/game_flow_manager.h"

namespace duskline {

REGISTER_COMPONENT(GameplayTimer);

void GameplayTimer::OnStart() {
    GameFlowManager::OnLevelStartEvent.Subscribe(this, [this] {
        levelTime = 0;
        gameStarted = true;
    });
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, [this] { gameStarted = false; });
}

void GameplayTimer::OnUpdate() {
    if (gameStarted) levelTime += Time::Delta();
}

}  // namespace duskline
