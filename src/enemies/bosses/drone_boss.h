#pragma once

#include "enemies/bosses/base_boss.h"

namespace duskline {

class Collider;
class MeshRenderer;
class NonHumanEnemyBulletShooter;
class ParticleEmitter;
class PhysicsBody;
struct Material;

/// Sweeps between two points, and fires volleys through the middle of each sweep.
class DroneBoss final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;
    using BaseBoss::OnDamage;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDead(Vec3 dir) override;

    void GetReadyForMoving();
    void Move();
    void Tilt(float degrees, float sweepSeconds);
    void StartAttacking();
    void StopAttacking() { _attackSeq.Kill(); }
    void Attack();

    /// The ends of its sweep, relative to its zone.
    Vec3 startPoint;
    Vec3 endPoint;
    Ref<Transform> bodyHolder;
    /// The gun barrels, which spin about z, and the fans, about y.
    std::vector<Ref<Transform>> rotterTransforms;
    std::vector<Ref<Transform>> fanTransforms;
    Ref<MeshRenderer> meshRenderer;
    Asset<Material> deadMaterial;
    std::vector<Ref<NonHumanEnemyBulletShooter>> droneBulletShooter;
    std::vector<Ref<PhysicsBody>> detachBodyParts;
    Ref<ParticleEmitter> hitReactionParticle;
    std::vector<Ref<ParticleEmitter>> muzzle;
    std::vector<Ref<ParticleEmitter>> onDeadVFX;
    std::vector<Ref<Collider>> hitColliders;

    float _movementDuration = 0;
    float _attackDelay = 0;
    float _bulletSpeed = 0;
    float _damage = 0;
    bool _isMovingLeft = false;
    bool _isFirstTime = true;
    Tween moveTween;
    Tween _attackSeq;
};

}  // namespace duskline
