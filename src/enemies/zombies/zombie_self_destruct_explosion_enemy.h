#pragma once

#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {

/// Walks to the middle slot, screams and bursts. It also bursts when it is killed, which hurts all but the player.
class ZombieSelfDestructExplosionEnemy final : public BaseZombieEnemy {
public:
    using BaseZombieEnemy::InIt;
    using BaseZombieEnemy::OnDamage;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) override;
    void ActivateInitialBehaviour() override;
    void ActivateEnemyBehaviour() override;
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;
    void OnDead(Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void DamageCalculation(float damage, DamageType damageType) override;

    void GetReadyForAttack();
    void ActivateAttack();
    void OnExplosion(DestroyType destroyType);
    void BlastPlayer() const;

    Ref<ParticleEmitter> explosionParticle;
    Ref<ParticleEmitter> weakPointParticle;
    /// What is gone once it has burst.
    Ref<SceneObject> sacs;
    Ref<Transform> target;
    float explosionRadius = 0;
    float _explosionDamage = 0;
};

}  // namespace duskline
