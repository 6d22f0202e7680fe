/*
 * Gives each level its own working copies of the boss records, scales them on request, and brings
 * a boss to life in a fixed order.
 */
#include "enemies/bosses/enemy_boss_manager.h"

#include "core/difficulty/difficulty_manager.h"
#include "core/game_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/stats/enemy_level_number_controller.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(EnemyBossManager);

void EnemyBossManager::Describe(Fields& fields) {
    fields.Required("stats", stats);
    fields.Optional("allBosses", allBosses);
    fields.Optional("bossIntroActive", bossIntroActive);
}

void EnemyBossManager::OnLoaded() {
    if (!stats) return;
    for (const EnemyBossBehaviour& record : stats->enemyBossBehaviours) {
        // Copied because scaling writes into the record, and the loaded asset must keep its
        // unscaled numbers.
        enemyBossBehaviours.push_back(std::make_shared<EnemyBossBehaviour>(record));
    }
}

void EnemyBossManager::OnCreate() {
    if (!instance) instance = this;
}

std::shared_ptr<EnemyBossBehaviour> EnemyBossManager::GetEnemyBossBehaviour(BossType type) const {
    const auto* record = FindFirst(enemyBossBehaviours, [=](const auto& each) { return each->bossType == type; });
    if (!record || !GameManager::Instance->difficultyManager->HasBaseValues(type)) return nullptr;
    // Scales the stored record in place, and the caller gets that same object: two requests for
    // one type share it.
    enemyLevelNumberController->GetBossBehaviour(**record);
    return *record;
}

Asset<Template> EnemyBossManager::GetBossByType(BossType type) const {
    const auto found = allBosses.find(type);
    return found == allBosses.end() ? nullptr : found->second;
}

void EnemyBossManager::ActivateBoss(Ref<BaseBoss> boss, Ref<Zone> zone) {
    boss->SetActive(true);
    // Start hooks have to run before InIt. The helicopter, for one, takes its starting position in
    // OnStart and flies off from there in InIt.
    for (const Ref<Component>& component : boss->GetAllInChildren<Component>()) component->StartNow();
    boss->InIt(zone);
}

}  // namespace duskline
