#pragma once

#include "combat/guns/gun_type.h"
#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class Light;
class PlayerAimingSystem;
class WeaponEntityGun;
class Zone;

/// The player's trigger finger: leaves cover to fire while the control is held, ducks when it lifts, and reloads.
class PlayerShootingSystem final : public Component {
public:
    Ref<WeaponEntityGun> currentWeaponEntityGun;
    int totalKillCount = 0;
    int totalHeadShootCount = 0;

    /// Equips the selected gun, and calls back once it is in hand.
    void Init(Callback<> OnWeaponLoad);
    void EquipWeapon(GunType type, Callback<> OnLoadComplete);
    /// Whether the player may fire now: the zone allows it, no throw holds it, and the player stands.
    bool CanShoot() const;
    /// While a throw is under way.
    void HoldFire() { isFireHeld = true; }
    void ReleaseFire() { isFireHeld = false; }
    /// From the last shot, or the press of the reload button, until the magazine is full.
    bool IsReloading() const;
    bool isAmmoFull() const;
    void StartReloadPhase();
    /// Every enemy death, whoever caused it. The spawner passes it on, ahead of whatever the death may end.
    void CountKill() { ++totalKillCount; }

private:
    void Describe(Fields& fields) override;
    void Subscribe();
    void OnPointerDown();
    void OnPointerUp();
    void AllowShooting();
    void StartShooting();
    void StopShooting();
    void OnShoot();
    void PlayShotSound();
    void ShowAmmo() const;
    void OnLevelStart();
    void OnReloadStart();
    void OnReloadComplete();
    void OnZoneStart(Ref<Zone> zone);
    void OnZoneComplete();
    void OnSectorComplete();
    void KillZoomEffect(float resetDelay);
    void BoostDamage(int threshold);
    void UpdateSpotLight();

    Ref<AvatarEntity> avatarEntity;
    Ref<PlayerAimingSystem> playerAimingSystem;
    Ref<Light> muzzleLight;
    Tween muzzleLightTween;
    Ref<Zone> currentZone;
    /// The game time before which no second case is heard to drop.
    float lastShellDropTime = 0;
    /// Set from the zone's start, or its boss's entrance, until the zone or the sector is complete.
    bool zoneAllowsFire = false;
    bool isFireHeld = false;
    bool isShooting = false;
    bool isPointerDown = false;
    bool isCurrentZoneComplete = false;
};

}  // namespace duskline
