/*
 * Funnels bullets, blasts and forced damage into TakeDamage, and leads a fall either to a revive
 * offer or to OnDeathEvent. A fall sets isDead and Revive clears it, while isGameOver, once set,
 * stays set and bars a revive. A revive also sets isReviveUse, which makes the next fall final,
 * and respawningCoolDown, which blocks damage for a time.
 */
#include "combat/player/player_health_controller.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "combat/camera/camera_controller.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_manager.h"
#include "combat/player/player_entity.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/level/revive_manager.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "economy/characters/playable_character_info.h"
#include "economy/consumables/consumable_manager.h"
#include "enemies/bosses/base_boss.h"
#include "engine/particles/particle_emitter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

constexpr float barSeconds = 0.3f;

bool IsCleared(const Zone& zone) {
    // A zone that has not started is not cleared, even if its enemy count is zero. A boss zone
    // needs a boss that is present and out of health, so a missing boss does not count as beaten.
    if (!zone.IsZoneStart()) return false;
    return zone.isBossAvailable ? zone.boss && zone.boss->health <= 0 : zone._totalEnemyCountInAZone <= 0;
}

}  // namespace

REGISTER_COMPONENT(PlayerHealthController);

void PlayerHealthController::Describe(Fields& fields) {
    fields.Required("playerEntity", playerEntity);
    fields.Required("damageParticle", damageParticle);
    fields.Required("healParticle", healParticle);
    fields.Optional("playerHealthSpecificFirstPercentage", playerHealthSpecificFirstPercentage);
    fields.Optional("playerHealthSpecificSecondPercentage", playerHealthSpecificSecondPercentage);
}

void PlayerHealthController::InIt() {
    // The character's health has to be above zero, as initialHealth is the divisor for the bar and
    // the thresholds.
    currentHealth = initialHealth = playerEntity->playableCharacterInfo->GetHealth();
    GameManager::Instance->consumableManager->OnUseConsumableEvent.Subscribe(this,
                                                                             &PlayerHealthController::OnUseConsumable);
    // Forced damage goes straight to TakeDamage, so cover does not stop it.
    GameFlowManager::OnForceDamagePlayerEvent.Subscribe(this, &PlayerHealthController::TakeDamage);
    GameFlowManager::OnIgnoreReviveEvent.Subscribe(this, &PlayerHealthController::GameOver);
    GameFlowManager::OnReviveEvent.Subscribe(this, &PlayerHealthController::Revive);
}

bool PlayerHealthController::IsHiddenBehindCover() const {
    return playerEntity->IsHiddenBehindCover();
}

bool PlayerHealthController::IsCoverDestroy() const {
    return playerEntity->isCoverDestroy;
}

void PlayerHealthController::OnDamage(float damage, Vec3, Vec3) {
    if (!IsHiddenBehindCover() || IsCoverDestroy()) TakeDamage(damage);
}

void PlayerHealthController::OnExplosionHit(float damage, Vec3, DestroyType destroyType) {
    if (destroyType == DestroyType::Self) TakeDamage(damage);
}

void PlayerHealthController::TakeDamage(float amount) {
    // These checks hold for each source of damage, forced damage included. A fallen player takes
    // no more hits while the revive offer is open.
    if (isDead || respawningCoolDown || playerEntity->isBossIntroRunning || !LevelManager::Instance->IsRunning())
        return;
    currentHealth -= amount;
    // Raised after the subtraction, so listeners read the reduced health. On a lethal hit it may
    // be below zero here, since Fall sets it to zero later.
    OnTakeDamageEvent.Raise();
    ShowHealth(barSeconds);
    AnnounceThreshold();
    PlayHitEffects();
    currentHealth <= 0 ? Fall() : playerEntity->avatarEntity->avatarAnimationController->PlayHitReaction();
}

void PlayerHealthController::AnnounceThreshold() {
    const float next =
        thresholdsAnnounced == 0 ? playerHealthSpecificFirstPercentage : playerHealthSpecificSecondPercentage;
    // One hit announces at most one threshold. With 100 health and thresholds of 30 and 10, a hit
    // from 50 down to 5 raises 1, and 2 waits for the next hit that counts. Healing and reviving
    // do not reset the count.
    if (thresholdsAnnounced >= 2 || currentHealth * 100 / initialHealth > next) return;
    OnPlayerHealthReachSpecificPercentageEvent.Raise(++thresholdsAnnounced);
}

void PlayerHealthController::PlayHitEffects() {
    damageParticle->Play();
    UIManager::Instance->uIGameplay->ShowHitFlash();
    CameraController::Instance->ShakeCamera(0.75f, 0.3f, 1);
    GameManager::Instance->vibrationManager->PlayHapticMedium();
    PlaySound(AudioID::PlayerDamage);
}

void PlayerHealthController::ShowHealth(float seconds) const {
    UIManager::Instance->uIGameplay->UpdateHealthBar(currentHealth / initialHealth, seconds);
}

void PlayerHealthController::Fall() {
    currentHealth = 0;
    isDead = true;
    if (isReviveUse || !GameManager::Instance->reviveManager->IsReviveAvailableInLevel()) return GameOver();
    ShowHealth(0);
    CameraController::Instance->PauseTime(true);
    // The answer comes back as an event: OnReviveEvent leads to Revive, OnIgnoreReviveEvent to
    // GameOver.
    GameFlowManager::OnActivateRevivePanel();
}

void PlayerHealthController::GameOver() {
    // The level is checked first, so a call while it is not running does not use up isGameOver.
    // The exchange then lets OnDeathEvent be raised only once.
    if (!LevelManager::Instance->IsRunning() || std::exchange(isGameOver, true)) return;
    // Fall has already set both values on its own path, but OnIgnoreReviveEvent can also lead here
    // directly.
    currentHealth = 0;
    isDead = true;
    ShowHealth(barSeconds);
    OnDeathEvent.Raise();
}

void PlayerHealthController::Revive() {
    if (isGameOver) return;
    isDead = false;
    // Damage is blocked before the health is refilled, and the block lasts until the cooldown
    // ends.
    respawningCoolDown = isReviveUse = true;
    Heal();
    const auto coolDown = static_cast<float>(GameManager::Instance->reviveManager->afterReviveDamageCoolDownTime);
    AfterRealTime(coolDown, [this] { respawningCoolDown = false; });
    // A zone whose last enemy died during the fall could not complete then.
    if (IsCleared(*SectorManager::CurrentZone())) SectorManager::Instance->GetCurrentSector()->OnZoneComplete();
}

void PlayerHealthController::Heal() {
    currentHealth = initialHealth;
    healParticle->Play();
    ShowHealth(barSeconds);
}

void PlayerHealthController::OnUseConsumable(ResourceType type) {
    // While the player is down, a medkit would refill the health of someone still marked dead;
    // Heal does not clear isDead.
    if (type != ResourceType::MedkitConsumable || isDead) return;
    Heal();
    PlaySound(AudioID::Heal);
}

}  // namespace duskline
