/*
 * Builds a one-zone level from wave entries, waits for its enemies, hits them directly and
 * measures what they do to the player. StartFight comes first, because AwaitEnemy and
 * DamageTakenOver use the enemy manager and the player of the loaded level.
 */
#include "support/enemy_test.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"

namespace duskline {

void EnemyTest::StartFight(const std::string& entries) {
    StartLevel(
        {{Format("with: {{cover: {{ShouldTakeCover: false, ShowVisual: false}}, low: [[-2.5, 0, 10], [0, 0, 12], [2.5, "
                 "0, 10]]}}, "
                 "Zone: {{waves: [{{WaveEnemyInfos: [{}]}}]}}",
                 entries)}});
    ASSERT_TRUE(RunUntil([] { return SectorManager::CurrentZone()->IsZoneStart(); }));
}

Ref<EnemyCore> EnemyTest::AwaitEnemy(std::size_t count) {
    const std::vector<Ref<EnemyCore>>& living = EnemyManager::instance->spawnedEnemies;
    // The count must be at least 1, as it also picks the element. Null comes back when RunUntil
    // gives up.
    return RunUntil([&] { return living.size() >= count; }) ? living[count - 1] : nullptr;
}

float EnemyTest::DamageTakenOver(float seconds) {
    const auto player = PlayerEntity::instance->Get<PlayerHealthController>();
    float taken = 0;
    for (float passed = 0; passed < seconds; passed += frameSeconds) {
        // Health starts each frame full, so what is missing afterwards is that frame's damage
        // alone.
        player->currentHealth = player->initialHealth;
        Frames();
        taken += player->initialHealth - player->currentHealth;
    }
    return taken;
}

void EnemyTest::Hit(Ref<EnemyCore> enemy, float damage, DamageType zone) {
    enemy->OnDamage(damage, zone, axis::forward, enemy->CenterTransform->Position());
}

}  // namespace duskline
