#pragma once

#include "combat/body/weapon_holding_type.h"
#include "combat/guns/gun_type.h"
#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class WeaponBase;
class WeaponEntityGun;

/// Holds a body's weapon: equips guns, ticks the held one while it fires, and relays its shots.
class AvatarWeaponController final : public Component {
public:
    Event<> OnShootEvent;
    Event<> OnShootUpdateEvent;
    Event<> OnNeedToReloadEvent;
    Event<Ref<WeaponEntityGun>> OnEquipGunEvent;

    void Init();
    /// Does nothing, and never calls back, when that type is in hand already.
    void EquipGun(GunType type, Callback<> onLoadComplete = {});
    void OnShootingStart();
    void OnShootingStop();
    void OnReloadStart();
    /// True drops the weapon, if there is one.
    void ToggleWeaponRigidbody(bool state);

    int MaxAmmoCount() const;
    void SetMaxAmmoCount(int count);
    int CurrentAmmoCount() const;
    void SetCurrentAmmoCount(int count);
    bool HasAmmoToShoot() const { return CurrentAmmoCount() > 0; }
    float ReloadDuration() const;
    bool IsHoldingAGun() const { return weaponHoldingType == WeaponHoldingType::Gun; }
    const std::vector<Ref<WeaponEntityGun>>& AllWeaponEntities() const { return equipedWeaponEntityList; }

    Ref<WeaponBase> currentWeapon;
    Ref<WeaponEntityGun> currentWeaponEntityGun;
    WeaponHoldingType weaponHoldingType = WeaponHoldingType::Gun;
    bool IsShooting = false;

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Hold(Ref<WeaponEntityGun> gun);
    void OnShoot();

    Ref<AvatarEntity> avatarEntity;
    Ref<Transform> weaponHolder;
    std::vector<Ref<WeaponEntityGun>> equipedWeaponEntityList;
};

}  // namespace duskline
