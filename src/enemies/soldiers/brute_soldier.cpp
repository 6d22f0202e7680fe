/*
 * Gives heavy soldiers their shared parts: taking up the gun, ending a burst, and walking between
 * the zone's roaming points. He holds at most one point, taken in TakeRoamingPoint and given back
 * on the next call or at death. On each update, while he aims, he turns to the player and sets his
 * aim.
 */
#include "enemies/soldiers/brute_soldier.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/player/player_entity.h"
#include "core/zones/zone.h"
#include "enemies/feedback/body_flash.h"

namespace duskline {
namespace {

constexpr int bottomlessMagazine = 10000;
/// The share of the remaining turn that he makes in a second.
constexpr float turnRate = 5;

}  // namespace

void BruteSoldier::Arm(GunType type, float fireDelay, int bulletCount) {
    ToggleOutline(true);
    _bulletCount = bulletCount;
    EquipGun({type, fireDelay, bottomlessMagazine, bulletCount}, {this, &BruteSoldier::ActivateInitialBehaviour});
}

void BruteSoldier::CeaseFire() {
    DeactivateShootingBar();
    avatarEntity->StopShooting();
    avatarEntity->avatarWeaponController->SetCurrentAmmoCount(_bulletCount);
}

Ref<Transform> BruteSoldier::TakeRoamingPoint() {
    // Asked for before the old point is released, so that he is not handed the one he is leaving.
    // When none is free he still gives up the old one.
    std::shared_ptr<RoamingPointInfo> next = myZone->GetFreeRoamingPointInfo();
    ReleaseRoamingPoint();
    _currentRoamingPointInfo = next;
    return next ? next->roamingPoint : nullptr;
}

void BruteSoldier::ReleaseRoamingPoint() {
    if (_currentRoamingPointInfo) std::exchange(_currentRoamingPointInfo, nullptr)->inUse = false;
}

void BruteSoldier::WalkTo(Ref<Transform> point, Callback<> onArrival) {
    avatarEntity->MoveToPoint(point, MoveType::Walk, IfAlive(onArrival), {}, false);
}

void BruteSoldier::OnUpdate() {
    if (isDead || !avatarEntity->IsAiming || !PlayerEntity::instance) return;
    TurnTowardPlayer();
    SetAimTarget();
}

void BruteSoldier::TurnTowardPlayer() {
    Transform& body = *GetTransform();
    // Flat drops the height, so he turns without leaning towards a player above or below.
    const Quat facing = LookRotation(Flat(PlayerEntity::instance->GetTransform()->Position() - body.Position()));
    // At 60 frames a second the step is 5 / 60, about 8% of the turn left, so he swings fast and
    // settles slowly.
    body.SetRotation(Slerp(body.Rotation(), facing, turnRate * Time::Delta()));
}

void BruteSoldier::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    BaseEnemy::OnDamage(damage, damageType, dir, hitPoint);
    if (!isDead) ReactToHit();
}

void BruteSoldier::ReactToHit() {
    PunchOnHit(*this, hitScaleTween);
}

void BruteSoldier::OnDeadExtraEvent() {
    GunSoldier::OnDeadExtraEvent();
    ReleaseRoamingPoint();
}

}  // namespace duskline
