#pragma once

#include "combat/weapons/weapon_bullet_base.h"
#include "engine/physics/physics.h"

namespace duskline {

/// The straight bullet: a ray at its launch decides what it hits, and the damage is done when it gets there.
class WeaponBulletSMG : public WeaponBulletBase {
public:
    void OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) override;

private:
    void Describe(Fields& fields) override;
    void Arrive(const CastHit& hit);

    Ref<ParticleEmitter> hitMarkParticle;
    /// Euler degrees, applied after it has been turned to the surface's normal.
    Vec3 hitRotationAdd;
};

/// A straight bullet that weaves from side to side.
class WeaponBulletFreeze final : public WeaponBulletSMG {
private:
    void OnUpdate() override;
};

}  // namespace duskline
