/*
 * Drives a cycle of advancing under fire, pausing, warning and advancing again. Move chooses
 * between a free low cover, the cover he already holds, and roaming. The three ways meet in
 * WarnAndMoveOn, whose bar leads back to ActivateEnemyBehaviour, so the player's distance is
 * tested before each advance. The cycle lives on its callbacks: a step that doesn't pass control
 * on would leave him standing.
 */
#include "enemies/soldiers/human_smart_brute_shooter_enemy.h"

#include "combat/body/avatar_entity.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

constexpr float firstWarningSeconds = 0.1f;
constexpr float activationRetrySeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(HumanSmartBruteShooterEnemy);

void HumanSmartBruteShooterEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    const SmartBruteShooterEnemyBehaviour& stats = SetUpStats().smartBruteShooterEnemyBehaviour;
    _attackOnTime = stats.attackOnTime;
    _stayInCoverDelay = stats.onCoverTime;
    _standingOnCoverDelay = stats.unHideTime;
    Arm(GunType::AK47, stats.fireDelay, stats.bulletCount);
}

void HumanSmartBruteShooterEnemy::ActivateInitialBehaviour() {
    ActivateShootingBar(firstWarningSeconds, {this, &HumanSmartBruteShooterEnemy::ActivateEnemyBehaviour});
}

void HumanSmartBruteShooterEnemy::ActivateEnemyBehaviour() {
    if (!myZone->IsPlayerCloseToZone()) {
        AfterIfAlive(activationRetrySeconds, &HumanSmartBruteShooterEnemy::ActivateEnemyBehaviour);
        return;
    }
    enemyState = EnemyState::Active;
    Move();
}

void HumanSmartBruteShooterEnemy::Move() {
    ReleaseSpawnPointPosition();
    StartShooting();
    // His old cover is given up only after another has been found. With none free he keeps the one
    // he has, fires for _attackOnTime and ducks behind it again.
    if (const Ref<CoverEntity> next = myZone->GetEmptyLowerVisibleCoverEntity()) {
        ReleaseCover();
        SetCover(next);
        WalkTo(next->CoverPoint, {this, &HumanSmartBruteShooterEnemy::TakeCover});
    } else if (myCover) {
        AfterIfAlive(_attackOnTime, &HumanSmartBruteShooterEnemy::TakeCover);
    } else {
        Roam();
    }
}

void HumanSmartBruteShooterEnemy::Roam() {
    const auto pause = [this] {
        CeaseFire();
        WarnAndMoveOn();
    };
    // With a roaming point the firing lasts as long as the walk; without one he stays put and
    // fires for _attackOnTime.
    if (const Ref<Transform> point = TakeRoamingPoint()) return WalkTo(point, {this, pause});
    AfterIfAlive(_attackOnTime, pause);
}

void HumanSmartBruteShooterEnemy::SetAimTarget() {
    avatarEntity->SetWeaponAimTargetPosition(PlayerAimPoint());
}

void HumanSmartBruteShooterEnemy::StartShooting() {
    Aim();
    // exchange returns the old value and stores false. The first call gets true and skips the
    // firing; later calls get false and fire.
    if (!std::exchange(_isFirstTimeShooting, false)) avatarEntity->StartShooting();
}

void HumanSmartBruteShooterEnemy::TakeCover() {
    CeaseFire();
    const auto standUp = [this] {
        avatarEntity->ToggleHideBehindCover(false, IfAlive(&HumanSmartBruteShooterEnemy::WarnAndMoveOn));
    };
    // standUp is captured by value, because TakeCover has returned by the time the delayed call
    // needs it. The stay is counted from when he is down.
    avatarEntity->ToggleHideBehindCover(true, {this, [this, standUp] { AfterIfAlive(_stayInCoverDelay, standUp); }});
}

void HumanSmartBruteShooterEnemy::WarnAndMoveOn() {
    Aim();
    ActivateShootingBar(_standingOnCoverDelay, {this, &HumanSmartBruteShooterEnemy::ActivateEnemyBehaviour});
}

}  // namespace duskline
