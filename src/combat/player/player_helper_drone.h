#pragma once

#include "combat/player/strongest_enemy.h"

namespace duskline {

class EnemyCore;
class NonHumanEnemyBulletShooter;

/// A flying gun that sways beside the player and shoots the strongest enemy. Its time runs only while it attacks.
class PlayerHelperDrone final : public Component {
public:
    void InItHelperDrone();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void FlyIn();
    void Sway(float metres, float roll);
    void StartAttack();
    void ChooseTarget();
    void Shoot();
    void StopAttack();
    void Leave();
    void OnEnemyDeath(Ref<EnemyCore> enemy);

    Ref<Transform> bodyHolder;
    /// The part of the body that banks in a sway.
    Ref<Transform> hull;
    Ref<NonHumanEnemyBulletShooter> gun;
    std::vector<Ref<Transform>> fanTransforms;
    float bulletSpeed = 40;
    /// Seconds between shots.
    float attackDelay = 0.5f;
    float attackDamage = 0;
    float damageIncreasePerChapter = 0;
    /// Seconds of attack in all.
    float droneActivateTime = 15;
    float tiltingAngle = 10;
    float sidewaysMovementPos = 0.2f;
    /// The share of its time that one sway takes.
    float duration = 0.1f;

    EnemyTarget currentTarget;
    float timer = 0;
    Tween attackSeq;
    bool isStartAttacking = false;
};

}  // namespace duskline
