#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;

/// An energy bolt, which flies until it hurts something or meets an obstacle.
class NonHumanEnemyWeaponBullet final : public Component {
public:
    /// `release` takes it back after its flight; if the shooter is gone by then, it destroys itself.
    void InIt(float bulletDamage, float metresPerSecond, Callback<> release);
    /// With a target it flies at that and hurts enemies too; without, along the muzzle.
    void OnShoot(Ref<Transform> spawnPoint, Ref<Transform> target);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnContact(Ref<Collider> other);
    void OnResetBullet();

    Ref<Collider> myCollider;
    float damage = 0;
    float speed = 0;
    Callback<> onRelease;
    bool shootEveryBody = false;
    bool isResettingBullet = false;
};

}  // namespace duskline
