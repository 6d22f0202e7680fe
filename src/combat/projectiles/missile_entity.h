#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "engine/engine.h"

namespace duskline {

class Collider;
class ParticleEmitter;
class UITargetIndicatorEntity;

/// A boss's slow missile. It hurts the player by striking them, cover or not; shot down, it blasts the enemies near it.
class MissileEntity final : public Component, public IShootable, public IExplosion {
public:
    /// Hits that it takes to shoot down, whatever their damage.
    float health = 1;
    /// Metres a second.
    float speed = 1;
    float explosionDamage = 0;

    // Each flies it along its forward axis; `boss` is spared by its blast.
    void TankMissileShoot(Ref<Transform> boss);
    void HelicopterMissileShoot(Ref<Transform> boss);
    void Shoot(Vec3 targetPos);

    void OnDamage(float damage, DamageType, Vec3 dir, Vec3 hitPoint) override { OnDamage(damage, dir, hitPoint); }
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;
    void OnExplosionHit(float damage, Vec3 dir, DestroyType) override { OnDamage(damage, dir, {}); }
    void OnExplosion(DestroyType destroyType);
    /// Ends it visibly, and hurts nothing. Harmless twice.
    void ExplosionEffect();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void Launch(Ref<Transform> boss, float distance);
    void OnContact(Ref<Collider> other);
    void Strike(const Component& struck);
    void HideIndicator();

    /// The spinning body.
    Ref<Transform> holder;
    Ref<Collider> boxCollider;
    Ref<ParticleEmitter> explosionParticle;
    Ref<ParticleEmitter> trailParticle;
    float explosionRadius = 2;
    Ref<UITargetIndicatorEntity> uiTargetIndicatorEntity;
    Ref<Transform> bossTransform;
    bool hasExploded = false;
};

}  // namespace duskline
