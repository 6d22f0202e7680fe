/*
 * Runs one grenade through repeated throws. He runs to cover, waits for the zone to start, stands
 * up and throws; the explosion event then begins the next round through MakeReadyForNextThrow.
 * _isThrowableWeaponReady is cleared as a throw begins and set again by the explosion, so the
 * grenade can't be thrown twice at once. Its marker on the screen appears at the release and is
 * removed by the explosion or by his own destruction.
 */
#include "enemies/soldiers/human_thrower_enemy.h"

#include "combat/body/avatar_entity.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "combat/player/player_entity.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

constexpr float retrySeconds = 0.5f;
constexpr float duckDelay = 0.25f;
/// A grenade that is shot down over its thrower always kills him, by this margin.
constexpr float lethalMargin = 2;

}  // namespace

REGISTER_COMPONENT(HumanThrowerEnemy);

void HumanThrowerEnemy::Describe(Fields& fields) {
    BaseEnemy::Describe(fields);
    fields.Required("throwableEntity", throwableEntity);
    fields.Required("handTransform", handTransform);
}

void HumanThrowerEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    throwableEntity->OnExplodeEvent.Subscribe(this, &HumanThrowerEnemy::MakeReadyForNextThrow);
    const HumanThrowerEnemyBehaviour& stats = SetUpStats().humanThrowerEnemyBehaviour;
    _inCoverTime = stats.inCoverTime;
    _outCoverTime = stats.outCoverTime;
    // With health 100, a grenade damage of 60 becomes 102, while one of 150 is kept.
    if (throwableEntity->GetThrowableEntityDamage() < health)
        throwableEntity->SetThrowableEntityDamage(health + lethalMargin);
    ActivateEnemyBehaviour();
}

void HumanThrowerEnemy::ActivateEnemyBehaviour() {
    if (!myZone->IsPlayerCloseToZone()) {
        AfterIfAlive(retrySeconds, &HumanThrowerEnemy::ActivateEnemyBehaviour);
        return;
    }
    enemyState = EnemyState::Active;
    RunToCover({this, &HumanThrowerEnemy::GetReadyForAttack});
}

void HumanThrowerEnemy::GetReadyForAttack() {
    if (!myZone->IsZoneStart()) {
        AfterIfAlive(retrySeconds, &HumanThrowerEnemy::GetReadyForAttack);
        return;
    }
    ToggleOutline(true);
    // _outCoverTime starts once he is up, not when he begins to rise.
    avatarEntity->ToggleHideBehindCover(false,
                                        {this, [this] { AfterIfAlive(_outCoverTime, &HumanThrowerEnemy::Attack); }});
}

void HumanThrowerEnemy::Attack() {
    // Reads and clears the flag in one step, so a second call before the explosion does nothing.
    if (!std::exchange(_isThrowableWeaponReady, false)) return;
    // ReleaseGrenade left the grenade under the sector's holder, so it must go back to the hand
    // first: the local position of zero counts from the new parent.
    throwableEntity->GetTransform()->SetParent(handTransform);
    throwableEntity->GetTransform()->SetLocalPosition({});
    throwableEntity->ResetThrowableObject();
    // If he dies before the release, the callback is dropped and the grenade stays in his hand,
    // the case that OnDeadExtraEvent deals with.
    avatarEntity->ThrowThrowableObject(IfAlive(&HumanThrowerEnemy::ReleaseGrenade),
                                       PlayerEntity::instance->GetTransform());
}

void HumanThrowerEnemy::ReleaseGrenade() {
    const Ref<Transform> grenade = throwableEntity->GetTransform();
    grenadeUITarget =
        UIManager::Instance->uITargetIndicatorManager->ShowIndicator(grenade, true, UIIndicatorType::Granade);
    // Taken from the hand before the throw, or the grenade would go on following the arm.
    grenade->SetParent(SectorManager::Instance->GetCurrentSector()->enemyComponentHolder);
    throwableEntity->Throw(PlayerEntity::instance->GetTransform(), false);
    throwableEntity->ToggleCollider(true);
    AfterIfAlive(duckDelay, [this] {
        // Asked after the delay, so it reflects his state at that moment; if he can't take cover
        // he stays up.
        if (avatarEntity->CanTakeCover()) avatarEntity->ToggleHideBehindCover(true);
    });
}

void HumanThrowerEnemy::MakeReadyForNextThrow() {
    HideGrenadeMarker();
    _isThrowableWeaponReady = true;
    // The wait counts from the explosion, not from the throw. If he has died, the marker above
    // still goes but no throw follows.
    AfterIfAlive(_inCoverTime, &HumanThrowerEnemy::GetReadyForAttack);
}

// A grenade that is still in his hand is no longer a target.
void HumanThrowerEnemy::OnDeadExtraEvent() {
    if (throwableEntity && throwableEntity->GetTransform()->IsWithin(handTransform))
        throwableEntity->ToggleCollider(false);
}

void HumanThrowerEnemy::HideGrenadeMarker() {
    if (grenadeUITarget && UIManager::Instance)
        UIManager::Instance->uITargetIndicatorManager->HideIndicator(grenadeUITarget);
    // Cleared so that a later call, such as OnDestroy after an explosion, finds nothing to hide.
    grenadeUITarget = {};
}

}  // namespace duskline
