#pragma once

#include "enemies/enemy_core.h"

namespace duskline {

class ParticleEmitter;
struct DroneMovingPointInfo;

/// What machines share: one collider on the root, no hit zones, and a flight path that they hold until they die.
class BaseNonHumanEnemy : public EnemyCore {
public:
    using EnemyCore::InIt;
    /// Called after the core's.
    virtual void InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo);

    void OnDamage(float damage, DamageType, Vec3 dir, Vec3 hitPoint) final { OnDamage(damage, dir, hitPoint); }
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) final;
    void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) final;
    void OnDead(Vec3 hitPoint) override;

protected:
    BaseNonHumanEnemy() : EnemyCore(EnemyCategoryType::Mechanical) {}

    void Describe(Fields& fields) override;

    std::shared_ptr<DroneMovingPointInfo> myMovingPointInfo;

private:
    void HitReaction();
    void ReleaseDroneMovingPointInfo();

    Ref<ParticleEmitter> hitparticle;
};

}  // namespace duskline
