#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "engine/engine.h"

namespace duskline {

class BodyFlash;
class Collider;
class ParticleEmitter;
class PhysicsBody;

/// Blows up after a number of hits, whatever their damage, and hurts what is near it once for each collider.
class Barrel final : public Component, public IShootable, public IExplosion {
public:
    void OnDamage(float, DamageType, Vec3, Vec3) override {}
    void OnDamage(float, Vec3, Vec3 hitPoint) override { OnTakeDamage(hitPoint); }
    void OnExplosionHit(float, Vec3, DestroyType) override { OnTakeDamage(GetTransform()->Position()); }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTakeDamage(Vec3 hitPoint);
    void OnExplosion();

    float barrelHealth = 1;
    float explosionDamage = 0;
    float explosionRadius = 0;
    Ref<Collider> barrelCollider;
    Ref<SceneObject> barrelBodyHolder;
    Ref<SceneObject> fireIdle;
    Ref<ParticleEmitter> explosion;
    Ref<ParticleEmitter> hitParticle;
    Ref<BodyFlash> bodyFlash;
    /// Points the barrel out in the first levels.
    Ref<Transform> arrowTransform;
    Ref<SceneObject> brokenHolder;
    Ref<PhysicsBody> brokenPiece;
    bool _isBlast = false;
};

}  // namespace duskline
