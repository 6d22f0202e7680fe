/*
 * Takes the plain rifleman through the shared turns: he runs to cover, stands up and queues, and
 * ExecuteAttack then leads through a delay and a warning to the shots. Readiness is tested before
 * the delay and again when the bar is full, because his turn may end in between.
 */
#include "enemies/soldiers/shooter_enemy.h"

#include "combat/body/avatar_entity.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

constexpr float shootingDelaySpread = 0.2f;

}  // namespace

REGISTER_COMPONENT(ShooterEnemy);

void ShooterEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    MirrorAtRandom();
    const ShooterEnemyBehaviour& stats = SetUpStats().shooterEnemyBehaviour;
    _fireDelay = stats.fireDelay;
    _shootingDelay = stats.shootingDelay + Random::Float(-shootingDelaySpread, shootingDelaySpread);
    // With a bulletCount of 30 and a draw of 2, he starts with 32 rounds while the magazine size
    // stays 30. This keeps riflemen from running dry together.
    EquipGun({GunType::AK47, stats.fireDelay, stats.bulletCount, stats.bulletCount + Random::Int(-1, 3)},
             {this, &ShooterEnemy::ActivateEnemyBehaviour});
}

void ShooterEnemy::ActivateEnemyBehaviour() {
    if (!myZone->IsPlayerCloseToZone()) {
        AfterIfAlive(Random::Float(0.35f, 0.5f), &ShooterEnemy::ActivateEnemyBehaviour);
        return;
    }
    enemyState = EnemyState::Active;
    if (!myCover) return;
    OnBehaviourActivateEvent.Raise();
    RunToCover({this, &ShooterEnemy::GetReadyForAttack});
}

void ShooterEnemy::GetReadyForAttack() {
    // The queue isn't held until he stands, so his turn may come while he is still rising.
    StandUp({this, [this] { Aim(); }});
    JoinQueue();
}

void ShooterEnemy::ExecuteAttack() {
    if (isReadyToAttack) AfterIfAlive(_shootingDelay, [this] { WhenZoneStarts({this, &ShooterEnemy::WarnAndShoot}); });
}

void ShooterEnemy::WarnAndShoot() {
    ActivateShootingBar(_fireDelay, {this, [this] {
                                         if (isReadyToAttack) avatarEntity->StartShooting();
                                     }});
}

void ShooterEnemy::OnDeadExtraEvent() {
    GunSoldier::OnDeadExtraEvent();
    OnDeathEvent.Raise();
}

}  // namespace duskline
