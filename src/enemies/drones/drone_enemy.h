#pragma once

#include "enemies/drones/base_non_human_enemy.h"

namespace duskline {

class Collider;
class MeshRenderer;
class NonHumanEnemyBulletShooter;
class PhysicsBody;
struct Material;

/// Flies to and fro along its path, and fires during the middle of each pass. It faces the way the player does, so its
/// model looks along -z.
class DroneEnemy final : public BaseNonHumanEnemy {
public:
    using EnemyCore::InIt;
    void InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo) override;
    void OnDead(Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void TakeTuning();
    void GetReadyForMoving();
    /// One pass; the first is a quick entry without shooting.
    void Move();
    void Tilt(float degrees, float passSeconds);
    void StartAttacking();
    void StopAttacking();
    void Attack();
    void BreakApart();

    Ref<Transform> bodyHolder;
    Ref<MeshRenderer> meshRenderer;
    Asset<Material> deadMaterial;
    Ref<NonHumanEnemyBulletShooter> droneBulletShooter;
    Ref<ParticleEmitter> muzzle;
    std::vector<Ref<ParticleEmitter>> onDeadVFX;
    Ref<SceneObject> droneLenseFlare;
    std::vector<Ref<Collider>> hitColliders;
    /// Each has a collider beside it, which is off until the drone dies.
    std::vector<Ref<PhysicsBody>> detachBodyParts;
    std::vector<Ref<Transform>> fanTransforms;

    float _movementDuration = 0;
    float _attackDelay = 0;
    float _bulletSpeed = 0;
    float _damage = 0;
    bool _isMovingLeft = false;
    bool _isFirstTime = true;
    Tween moveTween;
    /// The attack loop, or the wait for the zone to start.
    Tween _attackSeq;
};

}  // namespace duskline
