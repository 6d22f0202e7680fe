/*
 * Carries a soldier through one turn per magazine. JoinQueue offers him to the EnemyCombatManager,
 * the derived class fires, and the empty magazine leads through StopShooting to a reload and a
 * rest, after which GetReadyForAttack starts over. isReadyToAttack holds from joining until
 * StopShooting, and derived classes test it before they act.
 */
#include "enemies/soldiers/turn_taking_soldier.h"

#include "combat/body/avatar_entity.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/enemy_combat_manager.h"

namespace duskline {
namespace {

constexpr float highCoverDuckSeconds = 1;
constexpr float zoneStartRetrySeconds = 1;

}  // namespace

void TurnTakingSoldier::OnCreate() {
    GunSoldier::OnCreate();
    avatarEntity->OnShootEvent.Subscribe(this, &TurnTakingSoldier::OnFire);
    // Aiming again on each shoot update keeps a burst on a player who moves.
    avatarEntity->OnShootUpdateEvent.Subscribe(this, &TurnTakingSoldier::SetAimTarget);
    avatarEntity->OnReloadCompleteEvent.Subscribe(this, &TurnTakingSoldier::OnReloadComplete);
}

void TurnTakingSoldier::SetAimTarget() {
    const Vec3 target = PlayerAimPoint();
    GetTransform()->SetForward(Flat(target - GetTransform()->Position()));
    avatarEntity->SetWeaponAimTargetPosition(target);
    avatarEntity->SetBodyAimTargetPosition(target);
}

void TurnTakingSoldier::JoinQueue() {
    // Set before the manager is told, since an ExecuteAttack made in answer would be ignored
    // without it.
    isReadyToAttack = true;
    EnemyCombatManager::instance->OnEnemyReadyToAttack(this);
}

void TurnTakingSoldier::StandUp(Callback<> onStanding) {
    const auto leaveCover = [this, onStanding] { avatarEntity->ToggleHideBehindCover(false, IfAlive(onStanding)); };
    if (avatarEntity->isHiddenBehindCover) return leaveCover();
    ToggleOutline(true);
    // Needs a cover unless he is already hidden. Behind a high one he ducks for a second and then
    // leaves it; otherwise he counts as standing at once.
    if (myCover->coverType != CoverType::High) return onStanding();
    avatarEntity->ToggleHideBehindCover(true,
                                        {this, [this, leaveCover] { AfterIfAlive(highCoverDuckSeconds, leaveCover); }});
}

void TurnTakingSoldier::WhenZoneStarts(Callback<> action) {
    if (myZone->IsZoneStart()) return action();
    AfterIfAlive(zoneStartRetrySeconds, [this, action] { WhenZoneStarts(action); });
}

// One without a cover rides on something, which times his bursts and reloads for him.
void TurnTakingSoldier::OnMagazineEmpty() {
    if (myCover) AfterIfAlive(_shootingDelay, &TurnTakingSoldier::StopShooting);
}

void TurnTakingSoldier::StopShooting() {
    DeactivateShootingBar();
    // Cleared before the manager hears of it, so that he isn't taken for ready while he reloads.
    isReadyToAttack = isAttacking = false;
    EnemyCombatManager::instance->OnEnemyAttackComplete();
    avatarEntity->StopAimingWeapon(aimBlendSeconds);
    avatarEntity->StopShooting();
    avatarEntity->StartReload();
}

void TurnTakingSoldier::OnReloadComplete() {
    if (isDead || !myCover) return;
    if (!myCover->ShouldTakeCover) Aim();
    // The derived class sets the rest: a ShooterEnemy with a _shootingDelay of 1 waits 1 to 1.75
    // seconds.
    AfterIfAlive(RestAfterReload(), &TurnTakingSoldier::GetReadyForAttack);
}

}  // namespace duskline
