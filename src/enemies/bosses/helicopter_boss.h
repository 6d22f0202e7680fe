#pragma once

#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/wreckage.h"

namespace duskline {

class NonHumanEnemyBulletShooter;

enum class MovementDirection { Front, Back, Right, Left };

struct MovementPositionInfo {
    MovementDirection _movementDirection = MovementDirection::Front;
    /// Relative to the zone.
    Vec3 pos;
    /// The body's tilt on the way there.
    Vec3 rotation;

    void Describe(Fields& fields);
};

/// Hops between positions in a fixed order, and fires bursts and pairs of missiles. A missile shot down hurts it.
class HelicopterBoss final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;
    using BaseBoss::OnDamage;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDead(Vec3 dir) override;

    void FlyIn();
    void FadeInRotorSound();
    void LookAtPlayer();
    void StartMoving();
    void Move(MovementDirection direction);
    Tween Tilt(Vec3 degrees, float seconds);
    const MovementPositionInfo* FindPosition(MovementDirection direction) const;
    void StartAttacking();
    void Attack();
    void StopAttacking();
    void StartMissileAttack();
    void ShootMissile();
    void OnMissileDestroy() { OnDamage(stats.helicopterDamageOnMissileDestroy, {}, {}); }

    /// It flies in to the first.
    std::vector<MovementPositionInfo> movementPositions;
    std::vector<MovementDirection> movementDirectionSeq;
    /// Relative to the zone.
    Vec3 helicopterStartingPoint;
    /// What tilts.
    Ref<Transform> heliCopterBodyHolder;
    Ref<Transform> bigBlade;
    float bladeRotateDuration = 0.3f;
    Ref<ParticleEmitter> muzzleVFX;
    Ref<NonHumanEnemyBulletShooter> helicopterBulletShooter;
    std::vector<Ref<Transform>> missileSpawnPoints;
    Asset<Template> missileEntity;
    /// The smoke and fire that break out, one after another, as its health falls.
    std::vector<Ref<ParticleEmitter>> helicopterDestroyBodyPartInfos;
    std::vector<Ref<ParticleEmitter>> onDeadVfx;
    std::vector<Ref<PhysicsBody>> deadForceBodyParts;
    std::vector<Ref<Collider>> bulletHitColliders;

    HelicopterBossBehaviour stats;
    DamageStages damageStages;
    std::size_t hopCount = 0;
    std::size_t missileCount = 0;
    /// False during the first half of a sideways hop.
    bool hasAttack = true;
    Tween _movementSeq;
    Tween _movementTween;
    Tween _tiltingTween;
    Tween _attackSeq;
    Tween _missileAttackSeq;
};

}  // namespace duskline
