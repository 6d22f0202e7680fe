/*
 * Gives a soldier with a gun the steps that derived classes string together: loading and setting
 * up the weapon, pointing it at the player, running the warning bar and dropping the gun on death.
 * The shots that the avatar reports come back through OnShoot, which plays the sound and, once no
 * ammo is left, hands over to the derived class's OnMagazineEmpty. Where to point is left to
 * SetAimTarget.
 */
#include "enemies/soldiers/gun_soldier.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/player/player_entity.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/world/world.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/feedback/shooting_alert.h"
#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float shotVolume = 0.02f;

}  // namespace

// The result is a snapshot of the player's position at the time of the call, so it has to be asked
// for again once he moves or ducks.
Vec3 GunSoldier::PlayerAimPoint() {
    const PlayerEntity& player = *PlayerEntity::instance;
    const float height = player.avatarEntity->isHiddenBehindCover ? World::CoverHeight : World::UnCoverHeight;
    return player.GetTransform()->Position() + axis::up * height;
}

void GunSoldier::EquipGun(GunSetup setup, Callback<> onEquipped) {
    // A copy: the record may be rewritten for another soldier before the gun has loaded.
    const BaseEnemyBehaviour stats = *enemyBehaviour->BaseBehaviour();
    avatarEntity->OnShootEvent.Subscribe(this, &GunSoldier::OnShoot);
    avatarEntity->avatarWeaponController->EquipGun(setup.type, IfAlive([this, setup, stats, onEquipped] {
                                                       WeaponEntityGun& gun = *avatarEntity->GetWeaponEntityGun();
                                                       gun.SetAccuracy(stats.FireAccuracy);
                                                       gun.SetDamage(stats.Damage);
                                                       gun.SetFireDelay(setup.fireDelay);
                                                       // Capacity and loaded rounds are set separately, so
                                                       // the first magazine may hold more or fewer rounds
                                                       // than maxAmmoCount.
                                                       gun.maxAmmoCount = setup.magazine;
                                                       gun.currentAmmoCount = setup.loaded;
                                                       onEquipped();
                                                   }));
}

void GunSoldier::OnShoot() {
    PlaySound(AudioID::BulletFire, shotVolume);
    if (!avatarEntity->avatarWeaponController->HasAmmoToShoot()) OnMagazineEmpty();
}

void GunSoldier::Aim() {
    // The target is set before the blend starts, so the gun swings towards where the player is
    // now.
    SetAimTarget();
    avatarEntity->StartAimingWeapon(aimBlendSeconds);
}

void GunSoldier::ActivateShootingBar(float seconds, Callback<> action) {
    healthBar->shootingAlert->SetValue(seconds, IfAlive(action));
}

void GunSoldier::DeactivateShootingBar() {
    healthBar->shootingAlert->SetValue(0);
}

void GunSoldier::OnDeadExtraEvent() {
    DropWeapon();
}

}  // namespace duskline
