#pragma once

#include "enemies/zombies/melee_zombie.h"

namespace duskline {

/// A slow giant that queues like the rest. Head hits hurt it twice as much, but never fell it outright.
class ZombieBruteCloseCombatEnemy final : public MeleeZombie {
public:
    using MeleeZombie::InIt;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) override;

private:
    void DamageCalculation(float damage, DamageType damageType) override {
        TakeMultipliedDamage(damage, HeadFactor(damageType));
    }
    void OnAttackComplete() override;
    void OnDeadExtraEvent() override;
};

}  // namespace duskline
