/*
 * Runs two loops side by side on one soldier: walking between roaming points, and alternating
 * bursts of fire with a warning bar. The walk starts in ActivateInitialBehaviour and renews itself
 * in Move without regard to the shooting. The firing waits until the player is close to the zone,
 * then passes back and forth between StartShooting and StopShooting.
 */
#include "enemies/soldiers/human_brute_shooter_enemy.h"

#include "combat/body/avatar_entity.h"
#include "core/zones/zone.h"
#include "enemies/feedback/body_flash.h"
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

constexpr float activationRetrySeconds = 0.25f;
constexpr float firstWarningSeconds = 1.5f;
constexpr float pauseSpread = 0.5f;
constexpr float roamRetrySeconds = 1;
constexpr float roamRestSeconds = 2;
constexpr Color hitFlash{0.65f, 0, 0, 0.65f};
constexpr float hitFlashSeconds = 0.03f;

}  // namespace

REGISTER_COMPONENT(HumanBruteShooterEnemy);

void HumanBruteShooterEnemy::Describe(Fields& fields) {
    BaseEnemy::Describe(fields);
    fields.Required("bodyFlashes", bodyFlashes);
}

void HumanBruteShooterEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    const BruteShooterEnemyBehaviour& stats = SetUpStats().bruteShooterEnemyBehaviour;
    _attackOnTime = stats.attackOnTime;
    _attackPauseTime = stats.attackPauseTime;
    Arm(GunType::HeavyMachineGun_ENEMY, stats.fireDelay, stats.bulletCount);
}

void HumanBruteShooterEnemy::ActivateInitialBehaviour() {
    Move();
    avatarEntity->StartAimingWeapon(aimBlendSeconds);
    ActivateEnemyBehaviour();
}

void HumanBruteShooterEnemy::ActivateEnemyBehaviour() {
    if (!myZone->IsPlayerCloseToZone()) {
        // Polls four times a second until the player is near. The roaming has been started
        // separately, so he isn't held in place by this wait.
        AfterIfAlive(activationRetrySeconds, &HumanBruteShooterEnemy::ActivateEnemyBehaviour);
        return;
    }
    enemyState = EnemyState::Active;
    ActivateShootingBar(firstWarningSeconds, {this, &HumanBruteShooterEnemy::StartShooting});
}

void HumanBruteShooterEnemy::Move() {
    const Ref<Transform> point = TakeRoamingPoint();
    // With a point he walks there, rests 2 seconds on arrival and looks for the next. Without one
    // he falls through to the line below and asks again after 1 second, so a lack of free points
    // doesn't end the loop.
    if (point) return WalkTo(point, {this, [this] { AfterIfAlive(roamRestSeconds, &HumanBruteShooterEnemy::Move); }});
    AfterIfAlive(roamRetrySeconds, &HumanBruteShooterEnemy::Move);
}

void HumanBruteShooterEnemy::SetAimTarget() {
    avatarEntity->SetBodyAimTargetPosition(PlayerAimPoint());
    avatarEntity->SetWeaponAimTargetPosition(PlayerAimPoint());
}

void HumanBruteShooterEnemy::StartShooting() {
    Aim();
    avatarEntity->StartShooting();
    AfterIfAlive(_attackOnTime, &HumanBruteShooterEnemy::StopShooting);
}

void HumanBruteShooterEnemy::StopShooting() {
    CeaseFire();
    // The bar fills during the whole pause, so the pause is also the player's warning. An
    // _attackPauseTime of 2 gives a wait between 2 and 2.5 seconds.
    ActivateShootingBar(Random::Float(_attackPauseTime, _attackPauseTime + pauseSpread),
                        {this, &HumanBruteShooterEnemy::StartShooting});
}

void HumanBruteShooterEnemy::ReactToHit() {
    BruteSoldier::ReactToHit();
    for (const Ref<BodyFlash>& flash : bodyFlashes) flash->Flash(hitFlash, hitFlashSeconds);
}

}  // namespace duskline
