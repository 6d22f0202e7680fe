/*
 * Hands out a limited number of shooting places to waiting soldiers. One that reports ready joins
 * the queue, and StartEnemyAttack moves the head of the queue into a place if one is free. The
 * death or finished attack of a rifleman lowers the count and tries the queue again.
 */
#include "enemies/enemy_combat_manager.h"

#include "core/game_flow_manager.h"
#include "enemies/soldiers/base_enemy.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(EnemyCombatManager);

void EnemyCombatManager::Describe(Fields& fields) {
    fields.Required("maximumEnemyAvailableForShootingCount", maximumEnemyAvailableForShootingCount);
}

void EnemyCombatManager::OnCreate() {
    if (!instance) instance = this;
}

void EnemyCombatManager::OnStart() {
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &EnemyCombatManager::OnEnemyDeath);
    GameFlowManager::OnEnemyAttackFinishedEvent.Subscribe(this, &EnemyCombatManager::OnEnemyAttackFinish);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &EnemyCombatManager::OnZoneClear);
}

void EnemyCombatManager::OnEnemyReadyToAttack(Ref<BaseEnemy> enemy) {
    // This covers those still waiting. A soldier leaves the list when it is let out, so it can
    // queue again for its next attack.
    if (Contains(allHumanEnemies, enemy)) return;
    allHumanEnemies.push_back(enemy);
    StartEnemyAttack();
}

void EnemyCombatManager::OnEnemyAttackComplete() {
    // The floor matters when an attack finishes after OnZoneClear has reset the count: 0 - 1 would
    // leave -1 and let one soldier too many shoot.
    currentShottingEnemyCount = std::max(currentShottingEnemyCount - 1, 0);
}

void EnemyCombatManager::StartEnemyAttack() {
    // Soldiers can die while they wait, so they are dropped here, before a place is spent on one.
    std::erase_if(allHumanEnemies, [](Ref<BaseEnemy> enemy) { return !enemy || enemy->isDead; });
    if (allHumanEnemies.empty() || currentShottingEnemyCount >= maximumEnemyAvailableForShootingCount) return;
    const Ref<BaseEnemy> next = allHumanEnemies.front();
    allHumanEnemies.erase(allHumanEnemies.begin());
    ++currentShottingEnemyCount;
    next->ExecuteAttack();
}

void EnemyCombatManager::OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone>) {
    OnEnemyAttackFinish(enemy);
}

void EnemyCombatManager::OnEnemyAttackFinish(Ref<EnemyCore> enemy) {
    if (enemy->enemyType != EnemyType::HumanShooter && enemy->enemyType != EnemyType::HumanSmartShooter) return;
    OnEnemyAttackComplete();
    StartEnemyAttack();
}

void EnemyCombatManager::OnZoneClear() {
    currentShottingEnemyCount = 0;
    allHumanEnemies.clear();
}

}  // namespace duskline
