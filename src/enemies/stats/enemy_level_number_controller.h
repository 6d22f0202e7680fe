#pragma once

#include "core/difficulty/difficulty_type.h"
#include "core/level/game_mode.h"
#include "enemies/bosses/boss_type.h"
#include "enemies/enemy_type.h"
#include "engine/engine.h"

namespace duskline {

class EnemyBossManager;
class EnemyManager;
class Zone;
struct EnemyBehaviour;
struct EnemyBossBehaviour;
struct GamePlayLevelData;

/// Works out each enemy type's level in this level, has the stat records scaled to it, and adds the extra soldiers.
class EnemyLevelNumberController final : public Component {
public:
    int GetLevelNumber(EnemyType type) const;
    int GetLevelNumber(BossType type) const;
    int GetEnemyLevelNumberForBossRushMode(EnemyType type) const;
    int GetBossLevelNumberForBossRushMode(BossType type) const;

    /// Scales the record for an enemy of that level; 0 stands for the type's level here.
    EnemyBehaviour& GetEnemyBehaviour(EnemyBehaviour& record, int enemyLevel) const;
    EnemyBossBehaviour& GetBossBehaviour(EnemyBossBehaviour& record) const;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    int HookOrder() const override { return -1; }

    void RefreshRecords(DifficultyType difficulty);

    Asset<GamePlayLevelData> levelData;
    Ref<EnemyManager> enemyManager;
    Ref<EnemyBossManager> enemyBossManager;
    /// The level's place in the list, from 1.
    int level = 1;
    int loopCount = 0;
    GameMode currentGameMode = GameMode::None;
    bool isBossLevel = false;
};

/// Adds riflemen of that level to each of a human zone's waves that has some; more with more covers and more `spread`.
void AddExtraSoldiers(Zone& zone, int spread, int enemyLevel);

}  // namespace duskline
