#pragma once

#include "core/level/game_mode.h"
#include "engine/engine.h"

namespace duskline {

enum class BossType;
enum class EnemyType;

/// Knows whether the campaign or a boss rush is being played, and routes what differs between them.
class GameModeManager final : public Component {
public:
    void SetCurrentGameMode(GameMode gameMode) { CurrentGameMode = gameMode; }

    /// Shows the mission line, in a campaign level that does not open with a boss.
    void OnLevelStart();
    void OnTrialLevelStart();

    /// 0 while there is no mode.
    int GetEnemyLevelNumber(EnemyType enemyType) const;
    int GetBossLevelNumber(BossType bossType) const;

    /// Has the level-end screen hear of the level's outcome, by its handlers for this mode, while it exists.
    void SubscribeToLevelCompleteEvent();

    GameMode CurrentGameMode = GameMode::None;
};

}  // namespace duskline
