#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "engine/engine.h"

namespace duskline {

class BodyFlash;
class Collider;
class ParticleEmitter;

/// A grenade or a barrel, thrown along an arc. An enemy's that arrives hurts the player wherever they are; one that is
/// shot down, and the player's own, blast the enemies near them.
class ThrowableEntity final : public Component, public IShootable, public IExplosion {
public:
    Event<> OnExplodeEvent;

    void Throw(Ref<Transform> target, bool byPlayer);
    /// Makes a used one ready in the hand again.
    void ResetThrowableObject();
    void ToggleCollider(bool state);
    /// Metres a second along its path.
    void SetSpeed(int value) { speed = value; }
    void SetThrowableEntityDamage(float value) { explosionDamage = value; }
    float GetThrowableEntityDamage() const { return explosionDamage; }
    bool IsInAir() const { return isInAir; }
    /// Harmless once it has exploded. One that was never thrown blasts its surroundings.
    void OnExplosion(DestroyType destroyType);

    void OnDamage(float, DamageType, Vec3, Vec3) override {}
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;
    void OnExplosionHit(float damage, Vec3 dir, DestroyType) override { OnDamage(damage, dir, {}); }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    std::vector<Vec3> ArcTo(const Transform& target) const;
    void Vanish();
    void Defuse();

    /// The visible body.
    Ref<Transform> holder;
    Curve throwCurve = Curve::Linear(0, 0, 1, 1);
    /// What its blast reaches.
    LayerMask layerMask;
    Ref<ParticleEmitter> explosionParticle;
    Ref<ParticleEmitter> defaultParticle;
    bool canExplodeOnHand = false;
    int health = 5;
    int speed = 1;
    float throwScale = 2;
    /// Degrees a second.
    Vec3 rotateWhileOnAir{360};
    float explosionDamage = 0;
    float explosionRadius = 3;
    /// Metres by which the arc rises above its higher end.
    float height = 2;
    Ref<BodyFlash> bodyFlash;
    Ref<Collider> sphereCollider;

    int healthLeft = 0;
    bool isDefused = false;
    bool isInAir = false;
    bool isThrownByPlayer = false;
    bool hasExploded = false;
};

}  // namespace duskline
