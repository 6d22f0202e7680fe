#pragma once

#include "core/level/game_state.h"
#include "engine/engine.h"

namespace duskline {

/// Starts a level once the player has spawned, and ends it exactly once: won, lost, or left.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> Instance;

    /// The campaign levels won so far.
    int levelIndex() const;
    /// False once the level is won, lost or being left.
    bool IsRunning() const { return gameState == GameState::GameStart && !isLeaving; }
    bool IsLeaving() const { return isLeaving; }

    void OnLevelStart();
    void OnLevelComplete();
    void OnLevelFail();

    /// Seconds between the level's end and its end screen.
    float GetGameOverUIShowDelay() const;
    int GetTotalKillCount() const;
    int GetTotalHeadShootCount() const;

    void LoadLobby();
    void PlayerRevive() { LoadLobby(); }
    void ReloadLevel();
    void ReduceMusicVolumeOnLevelComplete();
    void ResetMusicVolume();

    GameState gameState = GameState::GameStart;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void BeginFirstSector();
    /// Hands the controls to the player when a zone starts, with the drag hint where it is due.
    void ShowTutorial();
    void End(GameState outcome);
    void SendStartAnalytics();
    void SendFinishAnalytics(bool isComplete) const;

    bool isLeaving = false;
    /// As the level's analytics name it, from its start to its finish.
    int levelNumber = 0;
};

}  // namespace duskline
