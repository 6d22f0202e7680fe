#pragma once

#include "engine/engine.h"

namespace duskline {

class BaseEnemy;
class EnemyCore;
class Zone;

/// Lets only so many riflemen shoot at once; the others wait their turn, oldest first.
class EnemyCombatManager final : public Component {
public:
    static inline Ref<EnemyCombatManager> instance;

    /// Queues the soldier, once, and lets the next one out if there is room.
    void OnEnemyReadyToAttack(Ref<BaseEnemy> enemy);
    /// Frees a place. It is filled when the next soldier queues or a rifleman dies.
    void OnEnemyAttackComplete();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void StartEnemyAttack();
    void OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone> zone);
    void OnEnemyAttackFinish(Ref<EnemyCore> enemy);
    void OnZoneClear();

    int maximumEnemyAvailableForShootingCount = 0;
    int currentShottingEnemyCount = 0;
    std::vector<Ref<BaseEnemy>> allHumanEnemies;
};

}  // namespace duskline
