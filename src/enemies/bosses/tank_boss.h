#pragma once

#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/wreckage.h"

namespace duskline {

class TankRiderSeat;

/// Drives round its route with its tower on the player, and fires missiles. A missile shot down hurts it.
class TankBoss final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;
    using BaseBoss::OnDamage;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnIntroSeqEnd() override;
    void OnDead(Vec3 dir) override;

    void StartMoving();
    void Move();
    void ShootMissile();
    void OnMissileDestroy() { OnDamage(stats.tankDamageOnMissileDestroy, {}, {}); }

    Ref<Transform> firingTower;
    /// The hull, which turns to each point before the tank drives there.
    Ref<Transform> bases;
    /// Relative to the zone.
    Vec3 tankStartingPoint;
    std::vector<Vec3> movingPoints;
    Ref<Transform> missileSpawnPoint;
    Ref<ParticleEmitter> muzzleParticle;
    Asset<Template> missileEntity;
    std::vector<Ref<Collider>> hitColliders;
    std::vector<Ref<PhysicsBody>> tankParts;
    /// One for each stage of damage.
    std::vector<Ref<ParticleEmitter>> tankDamageParticleSystem;
    std::vector<Ref<ParticleEmitter>> onDeadVFX;
    Ref<SceneObject> dropShadow;
    /// Empty on a tank that carries nobody.
    Ref<TankRiderSeat> riderSeat;

    TankBossBehaviour stats;
    DamageStages damageStages{.step = 40};
    std::size_t legCount = 0;
    Tween _attackSeq;
    Tween _movingSeq;
    Tween moveTween;
};

}  // namespace duskline
