#pragma once

#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {

class Animator;
struct DroneMovingPointInfo;

/// Flies to and fro along a segment, and after every second pass swoops to strike once, if no other flyer is doing so.
class ZombieFlyingEnemy final : public BaseZombieEnemy {
public:
    using BaseZombieEnemy::InIt;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) override;
    /// Waits for the player and for a free segment.
    void ActivateInitialBehaviour() override;
    void ActivateEnemyBehaviour() override { Move(); }
    void OnDead(Vec3 hitPoint) override;

private:
    static constexpr int passesBetweenSwoops = 2;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Move();
    void Bank(float degrees);
    void OnPassComplete();
    void MoveToAttackPos();
    void ActivateAttack();
    void OnAttackHitOnPlayer();
    void OnAttackComplete();

    Ref<Transform> bodyHolder;
    Ref<Animator> wingAnimator;
    std::shared_ptr<DroneMovingPointInfo> _myDroneMovingPointInfo;
    Tween _moveTween;
    Tween bankTween;
    /// Seconds: of a swoop, of a pass, and of the pause before a swoop.
    float _movementDuration = 0;
    float _roamingDuration = 0;
    float _idleDuration = 0;
    float _perAttackDamage = 0;
    int _traverseBetweenPointCount = passesBetweenSwoops;
    bool _isMovingLeft = false;
};

}  // namespace duskline
