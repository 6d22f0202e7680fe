/*
 * Sharpens an enemy's aim while the player stays out of cover. Leaving cover starts a one-second
 * countdown, and `Tick` starts the next one as long as the enemy lives and shoots. Entering cover
 * stops the countdown and puts the aim back to its starting value.
 */
#include "core/difficulty/fire_accuracy_entity.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/player/player_entity.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/enemy_core.h"
#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/foundations/utility.h"

namespace duskline {

REGISTER_COMPONENT(FireAccuracyEntity);

namespace {

constexpr float accuracyPerSecond = 0.1f;
constexpr float bestStartingAccuracy = 0.5f;
constexpr float bestAccuracy = 0.9f;

}  // namespace

void FireAccuracyEntity::OnStart() {
    weaponController = Get<AvatarWeaponController>();
    avatarEntity = Get<AvatarEntity>();
    if (!PlayerEntity::instance) return;

    AvatarEntity& playerBody = *PlayerEntity::instance->avatarEntity;
    playerBody.OnExitCoverEvent.Subscribe(this, &FireAccuracyEntity::OnPlayerExitCover);
    playerBody.OnEnterCoverEvent.Subscribe(this, &FireAccuracyEntity::OnPlayerEnterCover);
    const auto gun = GameManager::Instance->weaponDataManager->GetSelectedWeaponData();
    // A gun difficulty of 0.6 lies halfway and gives 1.5.
    weaponDifficulty = Utility::Map(gun->difficultyInfo.GetDifficultyLevel(), 0.3f, 0.9f, 1, 2);
}

void FireAccuracyEntity::OnPlayerExitCover() {
    // Zero also means that the stats are not read yet. They are read here and not in `OnStart`,
    // and a failed read is tried again at the next exit.
    if (waitingTime == 0) ReadStats();
    countdown.Stop();
    countdown = After(1, &FireAccuracyEntity::Tick);
}

void FireAccuracyEntity::OnPlayerEnterCover() {
    countdown.Stop();
    playerShootingTime = 0;
    // Before the stats are read, the minimum is still 0 and would spoil the gun's accuracy.
    if (waitingTime > 0) GiveAccuracyToGun(minFireAccuracy);
}

void FireAccuracyEntity::ReadStats() {
    const Ref<BaseBoss> boss = Get<BaseBoss>();
    const Ref<EnemyCore> enemy = Get<EnemyCore>();
    const BaseEnemyBehaviour* stats = nullptr;
    if (enemy && enemy->enemyBehaviour) stats = enemy->enemyBehaviour->BaseBehaviour();
    if (boss && boss->enemyBossBehaviour) stats = boss->enemyBossBehaviour->BaseBehaviour();
    if (!stats) return;

    // Difficulty shortens the wait: 6 seconds at 1.5 become 4.
    waitingTime = RoundToInt(stats->WaitingTime / weaponDifficulty);
    maxFireAccuracy = std::min(weaponDifficulty * stats->MaxFireAccuracy, bestAccuracy);
    minFireAccuracy = std::min(weaponDifficulty * stats->FireAccuracy, bestStartingAccuracy);
    currentFireAccuracy = minFireAccuracy;
}

void FireAccuracyEntity::Tick() {
    // Returning without a new countdown ends the chain until the player next leaves cover.
    if (!avatarEntity || avatarEntity->isDead || !avatarEntity->isShooting()) return;
    // With a wait of 3, the third tick brings the first gain; at difficulty 1.5 each gain is 0.15,
    // up to the maximum.
    if (++playerShootingTime >= waitingTime) {
        GiveAccuracyToGun(std::min(currentFireAccuracy + weaponDifficulty * accuracyPerSecond, maxFireAccuracy));
    }
    countdown = After(1, &FireAccuracyEntity::Tick);
}

void FireAccuracyEntity::GiveAccuracyToGun(float accuracy) {
    currentFireAccuracy = accuracy;
    if (weaponController && weaponController->currentWeaponEntityGun)
        weaponController->currentWeaponEntityGun->SetAccuracy(accuracy);
}

}  // namespace duskline
