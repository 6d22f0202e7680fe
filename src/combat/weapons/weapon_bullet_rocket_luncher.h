#pragma once

#include "combat/weapons/weapon_bullet_base.h"

namespace duskline {

class Collider;

/// The rocket: flies straight, and blasts everything near the first thing it touches.
class WeaponBulletRocketLuncher final : public WeaponBulletBase {
public:
    void OnShoot(Vec3 spawnPosition, Quat spawnRotation, Ref<WeaponBehaviour> weaponBehaviour) override;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnContact();
    void Explode();

    Ref<Collider> boxCollider;
    float explosionRadius = 3;
};

}  // namespace duskline
