#pragma once

#include "engine/engine.h"

namespace duskline {

class NonHumanEnemyWeaponBullet;

/// The gun of a drone or a machine: keeps its muzzle on the player, and fires pooled energy bolts on request.
class NonHumanEnemyBulletShooter final : public Component {
public:
    Ref<Transform> spawnPoint;

    /// Along the muzzle. The bolt passes through enemies.
    void OnShoot(float bulletDamage, float speed) { OnShoot({}, bulletDamage, speed); }
    /// At a target. The bolt hurts anything that can be shot.
    void OnShoot(Ref<Transform> target, float bulletDamage, float speed);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    Asset<Template> nonHumanEnemyWeaponBullet;
    /// False makes it ignore requests.
    bool shouldInstantiate = true;
    /// Whether the muzzle turns fully to the player, or only pitches while the body gives the yaw.
    bool isAlwaysShootingAtTarget = false;
    ObjectPool<NonHumanEnemyWeaponBullet> bulletPool;
};

}  // namespace duskline
