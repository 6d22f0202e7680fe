#include "enemies/zombies/base_zombie_enemy.h"

#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "enemies/feedback/progression_bar_2d.h"

namespace duskline {

void BaseZombieEnemy::Describe(Fields& fields) {
    EnemyCore::Describe(fields);
    fields.Optional("isPlacedInWorld", isPlacedInWorld);
    fields.Optional("placedInWorldMovementType", placedInWorldMovementType);
}

void BaseZombieEnemy::InIt(std::shared_ptr<SpawningPointInfo>) {
    FacePlayerCover();
    ShowLevelNumber();
    ChangeHealthBarState(false);
    enemyState = EnemyState::Active;
}

void BaseZombieEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo, MovementType) {
    BaseZombieEnemy::InIt(std::move(spawningPointInfo));
}

void BaseZombieEnemy::InIt(EnemySpawningType) { ShowLevelNumber(); }

void BaseZombieEnemy::ShowLevelNumber() {
    healthBar->SetLevelNoText(GameManager::Instance->gameModeManager->GetEnemyLevelNumber(enemyType));
}

}  // namespace duskline
