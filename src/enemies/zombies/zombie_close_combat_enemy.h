#pragma once

#include "enemies/zombies/melee_zombie.h"

namespace duskline {

/// The common zombie, and the hybrid. It comes in any gait, may lie as if dead, and speeds up when one near it is hit.
class ZombieCloseCombatEnemy final : public MeleeZombie {
public:
    using MeleeZombie::InIt;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo, MovementType movementType) override;
    void InIt(EnemySpawningType enemySpawningType) override;

private:
    void Describe(Fields& fields) override;
    void OnAttackHitOnPlayer() override;

    void JoinZone();
    void OnEnemyHit(float damage, DamageType damageType, Vec3 hitPoint, Ref<Transform> victim);
    void AlertZombie();

    Ref<ParticleEmitter> attackParticle;
    /// The head hits that kill one that was lying as if dead.
    float lyingHeadHealth = 1;
    bool _isAlreadyAlert = false;
};

}  // namespace duskline
