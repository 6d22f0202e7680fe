#pragma once

#include "enemies/enemy_core.h"

namespace duskline {

class ArmorController;
class AvatarEntity;
class Collider;
class CoverEntity;
class MeshRenderer;
class Outline;
class ParticleEmitter;
class RagDollController;

/// What all human soldiers share: the body, the cover, armour, the hit rules and death. Only its hit boxes take
/// bullets.
class BaseEnemy : public EnemyCore {
public:
    using EnemyCore::InIt;
    /// Called after the core's. The cover may be empty.
    virtual void InIt(Ref<CoverEntity> cover);
    /// Its turn to shoot has come.
    virtual void ExecuteAttack() {}

    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;
    /// Not supported: a hit on a soldier always names its zone.
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) final;
    void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) override;
    /// After a blast, `hitPoint` is the blast's direction.
    void OnDead(Vec3 hitPoint) final;

    void ToggleOutline(bool shown);
    /// Each switches every hit box, the head's too.
    void ActivateHitCollider();
    void DeactivateHitCollider();

    Ref<AvatarEntity> avatarEntity;
    Ref<CoverEntity> myCover;

protected:
    BaseEnemy() : EnemyCore(EnemyCategoryType::Human) {}

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;

    /// What a kind of soldier adds to its death.
    virtual void OnDeadExtraEvent() {}

    /// Takes its level, health and armour from its type's record.
    EnemyBehaviour& SetUpStats();
    void SetCover(Ref<CoverEntity> cover);
    void ReleaseCover();
    /// Frees the spawn point on arrival.
    void RunToCover(Callback<> onArrival);
    void MirrorAtRandom();
    void DropWeapon();

private:
    void ToggleBodyColliders(bool enabled);
    void OnEnterCover();
    void OnExitCover();
    void PlayHitSound(DamageType damageType) const;
    void ArmorInitialize(bool hasBody, bool hasHead);
    void Collapse(Vec3 hitPoint);

    /// Every hit box but the head's; off while he hides.
    std::vector<Ref<Collider>> bodyColliders;
    Ref<Collider> headCollider;
    Ref<ParticleEmitter> hitParticle;
    Ref<ArmorController> armorController;
    Ref<RagDollController> ragDollController;
    std::vector<Ref<Outline>> outlines;
    std::vector<Ref<MeshRenderer>> meshRenderers;
};

}  // namespace duskline
