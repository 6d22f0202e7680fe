#pragma once

#include "enemies/zombies/melee_zombie.h"

namespace duskline {

/// Runs past the queue to the middle slot. Every hit throws it back and breaks off its attack.
class ZombieSmartCloseCombatEnemy final : public MeleeZombie {
public:
    using MeleeZombie::InIt;
    using MeleeZombie::OnDamage;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) override;
    void ActivateEnemyBehaviour() override;
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;

private:
    void DamageCalculation(float damage, DamageType damageType) override {
        TakeMultipliedDamage(damage, HeadFactor(damageType));
    }
    void ActivateAttack() override;
    void OnAttackComplete() override;
    void OnArrive();
    void Reel();

    Job nextAttack;
    bool _isAttackAvailable = false;
    bool _isHitReactionComplete = true;
};

}  // namespace duskline
