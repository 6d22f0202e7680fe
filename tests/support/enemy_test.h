#pragma once

#include "combat/damage/damage_type.h"
#include "enemies/enemy_core.h"
#include "support/game_test.h"

namespace duskline {

/// A level of one zone with three low covers, in which the player only stands and takes what comes.
class EnemyTest : public GameTest {
protected:
    /// Sends one wave of those entries, in flow style, and returns once the zone has started.
    void StartFight(const std::string& entries);

    /// Waits until that many enemies are alive, and gives the last of them.
    Ref<EnemyCore> AwaitEnemy(std::size_t count = 1);
    /// Heals the player every frame, and gives the damage taken over that many seconds.
    float DamageTakenOver(float seconds);
    static void Hit(Ref<EnemyCore> enemy, float damage, DamageType zone = DamageType::Body);
    static void Kill(Ref<EnemyCore> enemy) { Hit(enemy, enemy->health); }
};

}  // namespace duskline
