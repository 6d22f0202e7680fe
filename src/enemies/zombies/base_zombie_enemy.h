#pragma once

#include "core/waves/movement_type.h"
#include "enemies/enemy_core.h"

namespace duskline {

class BodyLimbBehaviour;
class Collider;
class ParticleEmitter;
class RagDollController;
class ZombieAnimationController;
class ZombieBehaviour;

/// What all zombies share: hits, limbs and death. The spawner calls one form of InIt, after the core's; until then a
/// zombie that was placed in the scene cannot be hurt.
class BaseZombieEnemy : public EnemyCore {
public:
    using EnemyCore::InIt;
    /// The point is null for a zombie that was placed in the scene.
    virtual void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo);
    virtual void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo, MovementType movementType);
    /// For one that lies as if dead until ActivateInitialBehaviour.
    virtual void InIt(EnemySpawningType enemySpawningType);

    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;
    /// A zombie takes hits only through its hit boxes.
    void OnDamage(float, Vec3, Vec3) final {}
    void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) final;
    /// The body lies for three seconds, sinks for four, and is destroyed.
    void OnDead(Vec3 hitPoint) override;

    bool isPlacedInWorld = false;
    MovementType placedInWorldMovementType = MovementType::Walk;

protected:
    BaseZombieEnemy() : EnemyCore(EnemyCategoryType::Zombie) {}

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    /// Here the last of its `headHealth` head hits kills it, whatever its health.
    virtual void DamageCalculation(float damage, DamageType damageType);
    /// The rule of those whose head hits hurt more instead: `factor` applies if head shots are available.
    void TakeMultipliedDamage(float damage, float factor);
    /// Twice the damage for the head.
    static float HeadFactor(DamageType damageType);
    virtual void OnDeadExtraEvent() {}

    /// Takes the record of its type, and shares the health among its limbs.
    EnemyBehaviour& SetUpStats();
    bool CanBeHurt() const { return !isDead && myZone; }
    /// All of a hit but the knock-back and the death.
    void TakeHit(float damage, DamageType damageType, Vec3 hitPoint);
    /// Calls once the player is close to the zone: now, or after asking again every quarter to half second.
    void WhenPlayerIsClose(std::function<void()> call);
    /// Leaves the path and turns on the spot.
    Tween TurnTo(Quat rotation, float seconds);
    ZombieAnimationController& Animation() const;

    Ref<ZombieBehaviour> zombieBehaviour;
    bool isRagDollAvailable = true;

private:
    void ShowLevelNumber();
    void DamageLimbs(float damage, DamageType damageType);
    void Fall(Vec3 hitPoint);
    void Sink();
    bool IsSummoned() const;

    /// Empty for a zombie that keeps its limbs.
    Ref<BodyLimbBehaviour> bodyLimbBehaviour;
    Ref<RagDollController> ragDollController;
    Ref<ParticleEmitter> hitParticle;
    std::vector<Ref<Collider>> hitCollider;
    bool isHeadShotAvailable = true;
};

}  // namespace duskline
