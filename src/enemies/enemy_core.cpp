/*
 * Holds what soldiers, zombies and drones share: health and its bar, the marker, the spawn point,
 * and the news of hits and deaths for the rest of the game. InIt comes first, since it sets the
 * manager and the zone that later steps read; TakeStats then fills health from the type's record.
 * Delayed calls and completions pass through IfAlive, so that they lapse at death.
 */
#include "enemies/enemy_core.h"

#include "combat/body/rag_doll_controller.h"
#include "combat/damage/damage_type.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "core/game_flow_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/drones/base_non_human_enemy.h"
#include "enemies/enemy_manager.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/soldiers/base_enemy.h"
#include "enemies/stats/enemy_behaviour.h"
#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {
namespace {

constexpr float barFillSeconds = 0.5f;
constexpr float blastHitHeight = 1.5f;
constexpr float blastForce = 8;
constexpr float bulletForce = 20;
constexpr float bulletForceRadius = 0.4f;

/// To a tenth, as fractional damage leaves long tails; the living never show 0.
std::string HealthText(float health) {
    // 12.34 becomes 123.4, rounds to 123 and shows as 12.3. 0.02 would round to 0, so it is raised
    // to 1 and shows as 0.1.
    return FloatText(health > 0 ? std::max(std::round(health * 10), 1.0f) / 10 : 0);
}

}  // namespace

void EnemyCore::Describe(Fields& fields) {
    fields.Required("enemyType", enemyType);
    fields.Required("CenterTransform", CenterTransform);
    fields.Required("healthBar", healthBar);
}

void EnemyCore::InIt(Ref<EnemyManager> manager, std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    enemyManager = manager;
    mySpawningPointInfo = std::move(spawningPointInfo);
    enemyState = EnemyState::Idle;
    myZone = SectorManager::CurrentZone();
    uiTargetIndicatorEntity =
        UIManager::Instance->uITargetIndicatorManager->ShowIndicator(CenterTransform, false, UIIndicatorType::Enemy);
    canUseRagdollForDevice = manager->CanUseRagdoll();
}

void EnemyCore::OnDead(Vec3) {
    // The reference is emptied as it is handed over, so a second call finds nothing left to hide.
    if (uiTargetIndicatorEntity)
        UIManager::Instance->uITargetIndicatorManager->HideIndicator(std::exchange(uiTargetIndicatorEntity, {}));
}

void EnemyCore::ReleaseSpawnPointPosition() {
    // Letting go of the point along with the flag keeps a repeated call from freeing it again
    // after another enemy has taken it.
    if (mySpawningPointInfo) std::exchange(mySpawningPointInfo, nullptr)->inUse = false;
}

void EnemyCore::ChangeHealthBarState(bool shown) {
    healthBar->ToggleHealthHolder(shown);
}

void EnemyCore::UpdateHealthBar(bool atStart) {
    healthBar->SetValue(health, initialHealth, atStart ? 0 : barFillSeconds);
    healthBar->SetText(HealthText(health));
    if (health <= 0) healthBar->SetActive(false);
}

Ref<BaseEnemy> EnemyCore::ReturnHumanBaseClass() {
    // The cast gives null for an enemy of another category, which makes the returned reference
    // empty.
    return dynamic_cast<BaseEnemy*>(this);
}

Ref<BaseNonHumanEnemy> EnemyCore::ReturnMechanicalBaseClass() {
    return dynamic_cast<BaseNonHumanEnemy*>(this);
}

Ref<BaseZombieEnemy> EnemyCore::ReturnZombieBaseClass() {
    return dynamic_cast<BaseZombieEnemy*>(this);
}

void EnemyCore::TakeStats(std::shared_ptr<EnemyBehaviour> record) {
    enemyBehaviour = std::move(record);
    // Health is copied out because the record is shared: setting up another enemy of the type may
    // rewrite it, and this one must keep its own numbers.
    health = initialHealth = enemyBehaviour->enemyHealth;
    headHealth = static_cast<float>(enemyBehaviour->enemyHeadHealth);
    UpdateHealthBar(true);
}

void EnemyCore::FacePlayerCover() {
    GetTransform()->LookAt(myZone->PlayerCover->GetTransform()->Position());
}

void EnemyCore::GoLimp(RagDollController& ragdoll, Vec3 hitPoint) const {
    // The bodies must leave the kinematic state before the push, as kinematic bodies do not
    // respond to forces.
    ragdoll.ChangeRigidbodyKinematicState(false);
    ragdoll.ChangeRagDollColliderState(true);
    if (isDeadFromExplosion) {
        ragdoll.AddForceToRagDoll(hitPoint, blastForce);
    } else {
        ragdoll.AddForceAtPoint(hitPoint, bulletForce, bulletForceRadius);
    }
}

void EnemyCore::AnnounceHeadShot(Vec3 popupPosition) {
    UIManager::Instance->uITargetIndicatorManager->ShowHeadShot(popupPosition);
    InGameAchievementTracker::Count(&InGameAchivements::HeadshotCount);
    GameFlowManager::OnHeadShot();
}

void EnemyCore::AnnounceDeath() {
    GameFlowManager::OnEnemyDeath(this, countsTowardsZone ? SectorManager::CurrentZone() : nullptr);
}

void EnemyCore::AnnounceExplosionHit(float damage) {
    GameFlowManager::OnEnemyHit(damage, DamageType::Body, GetTransform()->Position() + axis::up * blastHitHeight,
                                GetTransform());
}

Job EnemyCore::AfterIfAlive(float seconds, std::function<void()> call) {
    return After(seconds, IfAlive(std::move(call)));
}

Callback<> EnemyCore::IfAlive(std::function<void()> call) {
    // Death is checked when the callback runs, not when it is made, so an enemy that dies during
    // the wait is caught.
    return {this, [this, call = std::move(call)] {
                if (!isDead) call();
            }};
}

}  // namespace duskline
