/*
 * Takes hits for machine enemies, from bullets and explosions alike, and carries them through to a
 * single death. Both kinds of hit meet in the three-argument OnDamage, which lowers health, shows
 * the bar and calls OnDead when health runs out. A machine also holds a flight path marked as in
 * use, which its death gives back.
 */
#include "enemies/drones/base_non_human_enemy.h"

#include "combat/damage/damage_type.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/zone_points.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "engine/particles/particle_emitter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {

void BaseNonHumanEnemy::Describe(Fields& fields) {
    EnemyCore::Describe(fields);
    fields.Required("hitparticle", hitparticle);
}

void BaseNonHumanEnemy::InIt(std::shared_ptr<DroneMovingPointInfo> droneMovingPointInfo) {
    myMovingPointInfo = std::move(droneMovingPointInfo);
    enemyState = EnemyState::Active;
    healthBar->SetLevelNoText(GameManager::Instance->gameModeManager->GetEnemyLevelNumber(enemyType));
    // The bar stays hidden until the first hit shows it.
    ChangeHealthBarState(false);
}

void BaseNonHumanEnemy::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    GameManager::Instance->vibrationManager->PlayHapticLight();
    GameFlowManager::OnEnemyHit(damage, DamageType::Body, hitPoint, GetTransform());
    // Hits on a dead machine still give the haptic and the hit event above, but go no further, so
    // OnDead isn't run twice from here.
    if (health <= 0) return;
    health -= damage;
    ChangeHealthBarState(true);
    UpdateHealthBar();
    HitReaction();
    if (health > 0) return;
    // Set before OnDead, so overrides and whatever they call already find the machine dead.
    isDead = true;
    OnDead(dir);
}

void BaseNonHumanEnemy::HitReaction() {
    hitparticle->Play();
    PlaySound(AudioID::ArmorHit);
}

void BaseNonHumanEnemy::OnExplosionHit(float damage, Vec3 dir, DestroyType) {
    if (isDead) return;
    GameManager::Instance->vibrationManager->PlayHapticHeavyForced();
    // A blast has no point of impact, so the machine's own position stands in for it.
    OnDamage(damage, dir, GetTransform()->Position());
    AnnounceExplosionHit(damage);
}

void BaseNonHumanEnemy::OnDead(Vec3) {
    ReleaseDroneMovingPointInfo();
    InGameAchievementTracker::Count(&InGameAchivements::DroneDestroyCount);
    AnnounceDeath();
}

void BaseNonHumanEnemy::ReleaseDroneMovingPointInfo() {
    // Takes the pointer out as it marks the path free, so a second call does nothing. A machine
    // without a path passes through as well.
    if (myMovingPointInfo) std::exchange(myMovingPointInfo, nullptr)->inUse = false;
}

}  // namespace duskline
