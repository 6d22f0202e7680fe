/*
 * Fights in turns like other riflemen, but breaks off to change cover when damage builds up.
 * Usually he runs to cover, queues, and in ExecuteAttack stands, aims, warns and fires. OnDamage
 * counts down a damage budget, and ChangeCover leads straight back to ExecuteAttack without
 * queueing again: isReadyToAttack stays true during the run, while isAttacking is cleared.
 */
#include "enemies/soldiers/human_smart_shooter_enemy.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "core/zones/zone.h"
#include "enemies/stats/enemy_behaviour.h"

namespace duskline {
namespace {

constexpr float coverChangeHealthShare = 0.2f;
constexpr float activationRetrySeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(HumanSmartShooterEnemy);

void HumanSmartShooterEnemy::Describe(Fields& fields) {
    BaseEnemy::Describe(fields);
    fields.Required("nextCoverChangeDuration", nextCoverChangeDuration);
}

void HumanSmartShooterEnemy::InIt(Ref<CoverEntity> cover) {
    BaseEnemy::InIt(cover);
    const SmartShooterEnemyBehaviour& stats = SetUpStats().smartShooterEnemyBehaviour;
    _fireDelay = stats.fireDelay;
    _shootingDelay = stats.shootingStartDelay;
    // A fifth of the initial health, whatever he has left: with 100 he wants to move after 20
    // points of damage.
    _coverChangeDamageValue = coverChangeHealthShare * initialHealth;
    EquipGun({GunType::AK47, stats.fireDelay, stats.bulletCount, stats.bulletCount},
             {this, &HumanSmartShooterEnemy::ActivateEnemyBehaviour});
}

void HumanSmartShooterEnemy::ActivateEnemyBehaviour() {
    if (!myZone->IsPlayerCloseToZone()) {
        AfterIfAlive(activationRetrySeconds, &HumanSmartShooterEnemy::ActivateEnemyBehaviour);
        return;
    }
    enemyState = EnemyState::Active;
    RunToCover({this, &HumanSmartShooterEnemy::GetReadyForAttack});
}

void HumanSmartShooterEnemy::ExecuteAttack() {
    if (!isReadyToAttack) return;
    AfterIfAlive(Random::Float(0.25f, 0.5f), [this] { StandUp({this, &HumanSmartShooterEnemy::AimAndWarn}); });
}

void HumanSmartShooterEnemy::AimAndWarn() {
    Aim();
    // He is already aiming while he waits for the zone to start; only the warning bar is held
    // back.
    WhenZoneStarts({this, [this] {
                        ActivateShootingBar(_shootingDelay, {this, &HumanSmartShooterEnemy::StartShooting});
                    }});
}

void HumanSmartShooterEnemy::StartShooting() {
    isAttacking = true;
    avatarEntity->StartShooting();
}

void HumanSmartShooterEnemy::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    // The base class goes first, so that isDead below already reflects this hit.
    BaseEnemy::OnDamage(damage, damageType, dir, hitPoint);
    if (isDead) return;
    _coverChangeDamageValue -= damage;
    // With an empty magazine his reload is already on its way; it would catch him in mid-run.
    const bool isFiring = isAttacking && avatarEntity->avatarWeaponController->HasAmmoToShoot();
    // Hits that come while he isn't firing still lower the budget. From 20, hits of 15 and 10
    // leave -5, and the next hit during a burst sends him off at once.
    if (_coverChangeDamageValue > 0 || !isFiring || !_isCoverChangeAvailable) return;
    // Refilled before a cover is sought, so if none is free he must take another full share before
    // he tries again.
    _coverChangeDamageValue = coverChangeHealthShare * initialHealth;
    ChangeCover();
}

void HumanSmartShooterEnemy::ChangeCover() {
    const Ref<CoverEntity> next = myZone->GetEmptyCoverEntity();
    // Nothing has been changed yet, so without a free cover he simply goes on firing.
    if (!next) return;
    _isCoverChangeAvailable = isAttacking = false;
    ReleaseCover();
    avatarEntity->StopAimingWeapon(aimBlendSeconds);
    avatarEntity->StopShooting();
    SetCover(next);
    RunToCover({this, [this] {
                    ExecuteAttack();
                    After(nextCoverChangeDuration, [this] { _isCoverChangeAvailable = true; });
                }});
}

}  // namespace duskline
