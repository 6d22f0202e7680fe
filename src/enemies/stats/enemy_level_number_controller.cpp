/*
 * Decides at which level each enemy and boss type fights, and has the difficulty manager scale the
 * shared records to it. OnLoaded hands this component to both managers, OnCreate takes a snapshot
 * of the level, loop and game mode and then scales the records, and OnStart adds extra riflemen to
 * the waves. The level lookups read that snapshot, so they give proper answers only after OnCreate
 * has filled it. A trial takes its levels from the trial manager instead of from the snapshot.
 */
#include "enemies/stats/enemy_level_number_controller.h"

#include "core/difficulty/difficulty_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/progression/level_enemy_lists.h"
#include "core/progression/level_progression_manager.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "economy/trials/trial_manager.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/enemy_boss_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/foundations/utility.h"

namespace duskline {
namespace {

// Taken off an ordinary enemy's level in a boss level; the boss keeps its full level.
constexpr int bossLevelDecrease = 3;
constexpr int extraSoldierLevelDecrease = 5;
constexpr int maxExtraSoldiersPerWave = 3;

/// From 3 at the first level to 10 at the 200th.
int ExtraSoldierSpread(int levelIndex) {
    // The cast drops the fraction: level index 100 maps to 6.5 and gives 6.
    return static_cast<int>(Utility::Map(static_cast<float>(levelIndex), 0, 200, 3, 10));
}

}  // namespace

REGISTER_COMPONENT(EnemyLevelNumberController);

void AddExtraSoldiers(Zone& zone, int spread, int enemyLevel) {
    // A zone with fewer than two enemy covers gets no extra soldiers.
    if (zone.zoneType != ZoneType::HUMAN || zone.EnemyCoverCount() < 2) return;
    // The zone's budget for one wave. With 4 covers, a draw of 3 and 2 waves it is 4 * 3 / (2 + 1)
    // = 4. The added 1 also keeps a zone without waves from dividing by zero.
    const int budget = zone.EnemyCoverCount() * Random::Int(2, spread) / (static_cast<int>(zone.waves.size()) + 1);
    for (const auto& wave : zone.waves) {
        // Draws from the upper half of the budget and halves the draw. A budget of 4 draws 3 or 4
        // and so gives 1 or 2 soldiers; a large budget stops at 3.
        const int count = std::min(Random::Int(budget / 2 + 1, budget) / 2, maxExtraSoldiersPerWave);
        const WaveEnemyInfo* riflemen = wave->GetWaveEnemyInfo(EnemyType::HumanShooter);
        // A wave without riflemen stays as it is, since the new entry copies its maxActiveCount
        // from theirs.
        if (!riflemen || count < 1) continue;
        wave->extraWaveEnemyInfo.push_back({.enemyType = EnemyType::HumanShooter,
                                            .enemyLevel = enemyLevel,
                                            .enemyCount = count,
                                            .maxActiveCount = riflemen->maxActiveCount});
    }
}

void EnemyLevelNumberController::Describe(Fields& fields) {
    fields.Required("levelData", levelData);
    fields.Required("enemyManager", enemyManager);
    fields.Required("enemyBossManager", enemyBossManager);
}

void EnemyLevelNumberController::OnLoaded() {
    // The managers get their way back to this component here, before OnCreate works with their
    // records.
    if (enemyManager) enemyManager->enemyLevelNumberController = this;
    if (enemyBossManager) enemyBossManager->enemyLevelNumberController = this;
}

void EnemyLevelNumberController::OnCreate() {
    const GameManager& game = *GameManager::Instance;
    level = game.levelProgressionManager->GetCurrentLevelIndex() + 1;
    loopCount = game.levelProgressionManager->GetLoopCount();
    currentGameMode = game.gameModeManager->CurrentGameMode;
    isBossLevel = game.levelProgressionManager->GetCurrentLevelMode() == LevelMode::BossLevel;
    const bool isTrial = currentGameMode == GameMode::Trial;
    // Has to stay last: scaling asks GetLevelNumber, which reads the fields set above. Outside a
    // trial the difficulty type is None.
    RefreshRecords(isTrial ? game.trialManager->GetCurrentActiveTrialMode().difficultyType : DifficultyType::None);
}

void EnemyLevelNumberController::OnStart() {
    if (isBossLevel || !GameManager::Instance->difficultyManager->ExtraEnemyActive()) return;
    // A rifleman level of 12 gives 7, and 4 gives 1. The floor matters because 0 has a meaning of
    // its own in GetEnemyBehaviour, where it stands for the type's level.
    const int extraLevel = std::max(GetLevelNumber(EnemyType::HumanShooter) - extraSoldierLevelDecrease, 1);
    const int spread = ExtraSoldierSpread(LevelProgressionManager::CurrentLevel());
    for (const Ref<Sector>& sector : SectorManager::Instance->allSectors) {
        for (const Ref<Zone>& zone : sector->ZoneList) AddExtraSoldiers(*zone, spread, extraLevel);
    }
}

void EnemyLevelNumberController::RefreshRecords(DifficultyType difficulty) {
    const DifficultyManager& manager = *GameManager::Instance->difficultyManager;
    // Comes before the loops, because they ask this manager for base values and scale the records
    // with it.
    GameManager::Instance->difficultyManager->Setup(difficulty);
    // A type without its base values is left out of the fight when it is called for, and says so then.
    for (const auto& record : enemyManager->enemyBehaviours) {
        // The 0 asks for the type's own level. The returned reference can be dropped, as the
        // record is scaled in place.
        if (manager.HasBaseValues(record->enemyType)) GetEnemyBehaviour(*record, 0);
    }
    for (const auto& record : enemyBossManager->enemyBossBehaviours) {
        if (manager.HasBaseValues(record->bossType)) GetBossBehaviour(*record);
    }
}

int EnemyLevelNumberController::GetLevelNumber(EnemyType type) const {
    if (currentGameMode == GameMode::Trial) return GetEnemyLevelNumberForBossRushMode(type);
    const int listed = levelData->GetEnemyLevel(type, level, loopCount);
    // In a boss level a listed 8 becomes 5, and a listed 2 becomes 1 and not -1.
    return isBossLevel ? std::max(listed - bossLevelDecrease, 1) : listed;
}

int EnemyLevelNumberController::GetLevelNumber(BossType type) const {
    if (currentGameMode == GameMode::Trial) return GetBossLevelNumberForBossRushMode(type);
    return levelData->GetEnemyLevel(type, level, loopCount);
}

int EnemyLevelNumberController::GetEnemyLevelNumberForBossRushMode(EnemyType type) const {
    // The trial's number counts from 0 and the list from 1, hence the added 1. The loop count is
    // 0, so loops through the normal levels do not change a trial.
    return levelData->GetEnemyLevel(type, GameManager::Instance->trialManager->GetCurrentTrialLevelNo() + 1, 0);
}

int EnemyLevelNumberController::GetBossLevelNumberForBossRushMode(BossType type) const {
    return levelData->GetEnemyLevel(type, GameManager::Instance->trialManager->GetCurrentTrialBossLevelNo() + 1, 0);
}

// Overwrites the record it is given and returns the same one, so every holder of that record sees
// the new numbers. With an enemyLevel of its own, the type's level goes along as the last
// argument; otherwise that argument is 0.
EnemyBehaviour& EnemyLevelNumberController::GetEnemyBehaviour(EnemyBehaviour& record, int enemyLevel) const {
    const DifficultyManager& difficulty = *GameManager::Instance->difficultyManager;
    const int typeLevel = GetLevelNumber(record.enemyType);
    if (enemyLevel == 0) {
        difficulty.SetupEnemy(record, typeLevel, 0);
    } else {
        difficulty.SetupEnemy(record, enemyLevel, typeLevel);
    }
    return record;
}

EnemyBossBehaviour& EnemyLevelNumberController::GetBossBehaviour(EnemyBossBehaviour& record) const {
    GameManager::Instance->difficultyManager->SetupEnemy(record, GetLevelNumber(record.bossType));
    return record;
}

}  // namespace duskline
