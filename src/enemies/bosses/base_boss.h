#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "enemies/bosses/boss_type.h"
#include "engine/engine.h"

namespace duskline {

class BodyFlash;
class PlayerEntity;
class SoundSource;
class VirtualCamera;
class Zone;
struct EnemyBossBehaviour;

/// The world position of a point of a boss's route, which content states relative to the boss's zone.
Vec3 RoutePoint(const Component& boss, Vec3 inZone);

/// What all bosses share: health and its bar on the HUD, the hit reaction, and the camera sweeps of intro and death.
class BaseBoss : public Component, public IShootable, public IExplosion {
public:
    /// Shows the bar and plays the intro. A boss takes its stats first.
    virtual void InIt(Ref<Zone> zone);
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;
    void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) final;
    /// Skips what is left of the intro.
    void ForceCompleteIntro() { IntroTween.Complete(); }

    BossType bossType = BossType::HumanTank;
    float health = 0;
    bool isDead = false;
    /// Empty until it is initialised.
    Ref<Zone> myZone;
    std::shared_ptr<EnemyBossBehaviour> enemyBossBehaviour;

protected:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Where the intro ends, also at once when it is switched off: a boss may start its fight here.
    virtual void OnIntroSeqEnd();
    virtual void PlayHitAudio();
    /// Plays the death sweep.
    virtual void OnDead(Vec3 dir);

    /// Fetches its scaled record, and takes health and the head multiplier from it.
    EnemyBossBehaviour& TakeStats();
    /// Lowers the health with no reaction but the bar's, and announces half health and death.
    void LoseHealth(float damage, Vec3 dir);
    void UpdateHealthBar(float currentHealth, float duration);
    float GetRemainingHealthPercentage() const { return 100 * health / _initialHealth; }
    /// The point that is this many metres above the player's feet.
    Vec3 AbovePlayer(float height) const;
    /// Turns a transform towards the player, about the vertical only.
    void FacePlayer(Ref<Transform> part) const;

    float _initialHealth = 0;
    float onHeadShootDamageMultiply = 1;
    bool bossReachHalfLife = false;
    Ref<PlayerEntity> playerEntity;
    /// The point on the player that bosses aim at.
    Ref<Transform> playerHitTargetTransform;
    /// Where the head-shot pop-up shows; only a boss with a human head has one.
    Ref<Transform> headBone;
    bool isHumanEntityBoss = false;
    Ref<VirtualCamera> vcam;
    /// Its engine or its roar, if it has one: played as it appears, unless effects are muted, and stopped at death.
    Ref<SoundSource> ownSound;

private:
    void React(float damage);
    /// Switches the camera on and slides it between two sideways offsets.
    Tween Sweep(float fromX, float toX, float seconds);

    std::vector<Ref<BodyFlash>> bodyFlashes;
    /// Half the width of the camera sweeps, in metres.
    float xCamOffset = 2;
    Tween IntroTween;
    Tween hitScaleTween;
};

}  // namespace duskline
