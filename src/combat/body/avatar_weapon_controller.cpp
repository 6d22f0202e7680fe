/*
 * Carries a gun from request to shot. EquipGun puts the old gun away and asks the weapon data
 * manager for the new one; when that arrives, Hold fits it to the body and subscribes to its
 * shots. From then on OnUpdate ticks the gun while IsShooting is set, and a shot comes back
 * through OnShoot, which kicks the rig and tells this controller's own listeners. The shooting,
 * reload and ammo methods go straight to currentWeaponEntityGun, so they need Hold to have run
 * first.
 */
#include "combat/body/avatar_weapon_controller.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_rig_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_manager.h"

namespace duskline {

REGISTER_COMPONENT(AvatarWeaponController);

void AvatarWeaponController::Describe(Fields& fields) {
    fields.Required("avatarEntity", avatarEntity);
    fields.Optional("currentWeapon", currentWeapon);
    fields.Optional("weaponHoldingType", weaponHoldingType);
    fields.Required("weaponHolder", weaponHolder);
}

void AvatarWeaponController::Init() {
    avatarEntity->avatarAnimationController->SetWeaponHoldingAnimationType(weaponHoldingType);
}

void AvatarWeaponController::OnUpdate() {
    // An idle body stops here before the gun is touched, which matters until a first one has been
    // equipped.
    if (!IsShooting || avatarEntity->isDead) return;
    currentWeaponEntityGun->Tick();
    OnShootUpdateEvent.Raise();
}

void AvatarWeaponController::EquipGun(GunType type, Callback<> onLoadComplete) {
    if (currentWeaponEntityGun && currentWeaponEntityGun->GetGunType() == type) return;
    weaponHoldingType = WeaponHoldingType::Gun;
    Init();
    // The old gun is hidden, not destroyed, and stays in the list of equipped guns. Without the
    // unsubscription its shots would still kick the rig.
    if (currentWeaponEntityGun) {
        currentWeaponEntityGun->OnShootEvent.UnsubscribeAll(this);
        currentWeaponEntityGun->SetActive(false);
    }
    // Hold runs first, so that both the caller and the event's listeners find the new gun in hand.
    const auto arrived = [this, onLoadComplete](Ref<WeaponEntityGun> gun) {
        Hold(gun);
        onLoadComplete();
        OnEquipGunEvent.Raise(gun);
    };
    GameManager::Instance->weaponDataManager->LoadWeaponOfType(type, {this, arrived});
}

void AvatarWeaponController::Hold(Ref<WeaponEntityGun> gun) {
    currentWeapon = currentWeaponEntityGun = gun;
    equipedWeaponEntityList.push_back(gun);
    gun->GetTransform()->SetParent(weaponHolder, Keep::Local);
    gun->GetTransform()->SetLocalPosition({});
    gun->GetTransform()->SetLocalRotation({});
    gun->weaponBehaviour->Init();
    for (const Ref<WeaponBehaviour>& extra : gun->ExtraWeaponBehaviours) extra->Init();
    gun->SetAimTransform(avatarEntity->avatarRigController->WeaponAimTargetTransform());
    gun->OnShootEvent.Subscribe(this, &AvatarWeaponController::OnShoot);
    avatarEntity->avatarRigController->UpdateRigForNewGun(gun);
}

void AvatarWeaponController::OnShoot() {
    avatarEntity->avatarRigController->Recoil(currentWeaponEntityGun->RecoilAmount);
    OnShootEvent.Raise();
    // Raised after OnShootEvent, so listeners hear of the last shot before the call to reload.
    if (!HasAmmoToShoot()) OnNeedToReloadEvent.Raise();
}

void AvatarWeaponController::OnShootingStart() {
    IsShooting = true;
    currentWeaponEntityGun->OnShootingStart();
}

void AvatarWeaponController::OnShootingStop() {
    IsShooting = false;
    currentWeaponEntityGun->OnShootingStop();
}

// Ends the firing without going through the gun's OnShootingStop; OnShootingStart has to be called
// again for the ticks to resume.
void AvatarWeaponController::OnReloadStart() {
    IsShooting = false;
    currentWeaponEntityGun->OnReloadStart();
}

void AvatarWeaponController::ToggleWeaponRigidbody(bool state) {
    if (currentWeapon) currentWeapon->ToggleRigidbody(state);
}

int AvatarWeaponController::MaxAmmoCount() const {
    return currentWeaponEntityGun->maxAmmoCount;
}
void AvatarWeaponController::SetMaxAmmoCount(int count) {
    currentWeaponEntityGun->SetMaxAmmoCount(count);
}
int AvatarWeaponController::CurrentAmmoCount() const {
    return currentWeaponEntityGun->currentAmmoCount;
}
void AvatarWeaponController::SetCurrentAmmoCount(int count) {
    currentWeaponEntityGun->SetCurrentAmmoCount(count);
}
float AvatarWeaponController::ReloadDuration() const {
    return currentWeaponEntityGun->reloadTime;
}

}  // namespace duskline
