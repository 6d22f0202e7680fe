/*
 * Keeps a gunner in the hatch of a tank for as long as the seat is open. One routine spawns him,
 * watches for his death and sends a replacement after a pause. The gunner himself is run by events
 * from his avatar: he shoots until the magazine is empty, ducks, reloads, then rises and shoots
 * again. Callbacks that may come late check that he is still alive.
 */
#include "enemies/bosses/tank_rider_seat.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/damage/damage_type.h"
#include "enemies/enemy_manager.h"
#include "enemies/soldiers/gun_soldier.h"
#include "engine/navigation/navigation_agent.h"

namespace duskline {
namespace {

constexpr float watchSeconds = 1;
constexpr float replacementSeconds = 5;
constexpr float restAfterReloadSeconds = 3;
constexpr float aimBlendSeconds = 0.2f;
constexpr float fatalDamage = 10000;

}  // namespace

REGISTER_COMPONENT(TankRiderSeat);

void TankRiderSeat::Describe(Fields& fields) {
    fields.Required("rider", rider);
}

void TankRiderSeat::Open() {
    StartRoutine(KeepManned());
}

void TankRiderSeat::Close() {
    // The routine is stopped before the kill, or it would answer this death with a new rider.
    StopRoutines();
    KillTopEnemyByForce();
}

void TankRiderSeat::KillTopEnemyByForce() {
    if (IsManned()) _currentEnemy->OnDamage(fatalDamage, DamageType::Body, {}, {});
}

Routine TankRiderSeat::KeepManned() {
    while (true) {
        // The check runs once a second and the pause lasts 5 s, so a new rider comes some 5 to 6 s
        // after the death.
        SpawnEnemy();
        while (IsManned()) co_await Seconds(watchSeconds);
        co_await Seconds(replacementSeconds);
    }
}

void TankRiderSeat::SpawnEnemy() {
    // The dead rider's body stays in the hatch until his replacement arrives.
    if (_currentEnemy) _currentEnemy->DestroyObject();
    _currentEnemy = Instantiate<BaseEnemy>(rider, GetTransform());
    _currentEnemy->countsTowardsZone = false;
    // He shoots from when his gun is in hand, which may be at once.
    Avatar().avatarWeaponController->OnEquipGunEvent.Subscribe(this, &TankRiderSeat::StartShooting);
    _currentEnemy->InIt(EnemyManager::instance, nullptr);
    _currentEnemy->InIt(Ref<CoverEntity>());
    // He rides on the tank, so his own navigation must not steer him.
    Avatar().navMeshAgent->SetEnabled(false);
    Avatar().currentCoverType = CoverType::Low;
    Avatar().OnShootEvent.Subscribe(this, &TankRiderSeat::OnShoot);
    Avatar().OnReloadCompleteEvent.Subscribe(this, &TankRiderSeat::OnReloadComplete);
}

bool TankRiderSeat::IsManned() const {
    return _currentEnemy && !_currentEnemy->isDead;
}

AvatarEntity& TankRiderSeat::Avatar() const {
    return *_currentEnemy->avatarEntity;
}

void TankRiderSeat::StartAiming() {
    if (!IsManned()) return;
    Avatar().SetWeaponAimTargetPosition(GunSoldier::PlayerAimPoint());
    Avatar().StartAimingWeapon(aimBlendSeconds);
}

void TankRiderSeat::StartShooting() {
    StartAiming();
    // Checked again because StartAiming returns quietly when the seat is empty, and Avatar needs a
    // rider to refer to.
    if (IsManned()) Avatar().StartShooting();
}

void TankRiderSeat::OnShoot() {
    if (!Avatar().avatarWeaponController->HasAmmoToShoot()) StopShooting();
}

void TankRiderSeat::StopShooting() {
    Avatar().StopAimingWeapon(aimBlendSeconds);
    Avatar().StopShooting();
    // The reload waits until he is down. He can be killed on the way, hence the check inside.
    Avatar().ToggleHideBehindCover(true, {this, [this] {
                                              if (IsManned()) Avatar().StartReload();
                                          }});
}

void TankRiderSeat::OnReloadComplete() {
    Avatar().ToggleHideBehindCover(false, {this, &TankRiderSeat::StartAiming});
    // He aims as soon as he is up but holds his fire for 3 s from the end of the reload.
    // StartShooting then aims again, at where the player is by that time.
    After(restAfterReloadSeconds, &TankRiderSeat::StartShooting);
}

}  // namespace duskline
