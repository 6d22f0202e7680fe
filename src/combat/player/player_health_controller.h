#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;
class PlayerEntity;

/// The player's health, and the only way that damage reaches them. A first fall may become a revive offer.
class PlayerHealthController final : public Component, public IShootable, public IExplosion {
public:
    /// The fall is final.
    Event<> OnDeathEvent;
    /// Every hit that counts.
    Event<> OnTakeDamageEvent;
    /// Carries 1, and later 2, for the two low-health thresholds; each comes at most once a level.
    Event<int> OnPlayerHealthReachSpecificPercentageEvent;

    float currentHealth = 0;
    float initialHealth = 0;
    /// Fallen, though perhaps to be revived.
    bool isDead = false;

    void InIt();
    float GetPlayerRemainingHealthPercentage() const { return currentHealth / initialHealth * 100; }
    bool IsHiddenBehindCover() const;
    bool IsCoverDestroy() const;

    /// Does nothing: the player has no hit zones.
    void OnDamage(float, DamageType, Vec3, Vec3) override {}
    /// Cover stops it.
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;
    /// Only a Self blast hurts, and cover does not stop it.
    void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) override;

private:
    void Describe(Fields& fields) override;
    void TakeDamage(float amount);
    void AnnounceThreshold();
    void PlayHitEffects();
    void ShowHealth(float seconds) const;
    void Fall();
    void GameOver();
    void Revive();
    void Heal();
    void OnUseConsumable(ResourceType type);

    Ref<PlayerEntity> playerEntity;
    Ref<ParticleEmitter> damageParticle;
    Ref<ParticleEmitter> healParticle;
    float playerHealthSpecificFirstPercentage = 30;
    float playerHealthSpecificSecondPercentage = 10;
    int thresholdsAnnounced = 0;
    bool isGameOver = false;
    bool respawningCoolDown = false;
    bool isReviveUse = false;
};

}  // namespace duskline
