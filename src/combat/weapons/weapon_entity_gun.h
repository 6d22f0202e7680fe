#pragma once

#include "combat/guns/gun_type.h"
#include "combat/weapons/weapon_base.h"
#include "toolkit/foundations/timer.h"

namespace duskline {

class BulletShellSpawner;
class ParticleEmitter;
class WeaponBehaviour;
class WeaponBody;
struct WeaponData;

/// How a gun is held in one pose, as offsets from the rig's own values.
struct WeaponRigPoseOffsetData {
    Vec3 Offset;
    Vec3 Rotation;
    Vec3 RightHandIKHintOffset;
    Vec3 LeftHandIKHintOffset;

    void Describe(Fields& fields);
};

/// A gun in the scene: the player's, a soldier's or a boss's. Its holder starts, ticks and stops it.
class WeaponEntityGun final : public WeaponBase {
public:
    /// Once for each cartridge spent.
    Event<> OnShootEvent;
    Event<> OnStartShootingEvent;
    Event<> OnStopShootingEvent;
    /// Carries the reload's length in seconds.
    Event<float> OnReloadStartEvent;
    /// Carries the seconds left.
    Event<float> OnReloadUpdateEvent;
    /// Raised just before the magazine is refilled.
    Event<> OnReloadCompleteEvent;

    /// Takes the record's stats, skin and attachments. Without a record it keeps its template's values.
    void Init(const Asset<WeaponData>& data);
    const Asset<WeaponData>& GetMyWeaponData() const { return myWeaponData; }
    GunType GetGunType() const;

    void OnShootingStart();
    /// Every frame while it shoots. An empty magazine does not stop it: the holder must.
    void Tick();
    void OnShootingStop();
    /// Times the refill of the magazine. Whether its holder is reloading is the holder's body to say.
    void OnReloadStart();
    /// From the reload's start until the magazine is about to be refilled.
    bool IsRefilling() const { return reloadTimer.isRunning(); }

    void SetFireDelay(float seconds);
    void SetDamage(float value);
    void SetAccuracy(float value) { accuracy = value; }
    void SetReloadTime(float seconds) { reloadTime = seconds; }
    void SetMaxAmmoCount(int count) { maxAmmoCount = count; }
    void SetCurrentAmmoCount(int count) { currentAmmoCount = count; }
    void SetAimTransform(Ref<Transform> target) { aimTransform = target; }
    /// Turns the muzzle to the aim point, as far as its accuracy allows, and gives that rotation.
    Quat GetBulletSpawnPointRotation();

    /// The stored skin.
    void SetupSkin();
    /// Of overlapping requests only the latest is shown.
    void SetupSkin(int index);
    void SetupGunAttachment(int level, bool showVFX);
    void ToggleSpotLight(bool state);
    /// Takes the local pose that it has on the lobby's stand.
    void SetupForShowcase();

    Ref<WeaponBehaviour> weaponBehaviour;
    /// Fire alongside the main behaviour, and cost no ammunition.
    std::vector<Ref<WeaponBehaviour>> ExtraWeaponBehaviours;
    Ref<Transform> BulletSpawnPoint;
    float RecoilAmount = 1;

    float fireDelay = 0.2f;
    float damage = 0;
    /// 0 to 1, where 1 is exact.
    float accuracy = 1;
    float reloadTime = 1;
    int maxAmmoCount = 30;
    int currentAmmoCount = 30;

    Ref<Transform> RightHandIkTarget;
    Ref<Transform> RightHandIkHint;
    Ref<Transform> LeftHandIkTarget;
    Ref<Transform> LeftHandIkHint;
    WeaponRigPoseOffsetData IdleRigOffsetData;
    WeaponRigPoseOffsetData AimRigOffsetData;
    WeaponRigPoseOffsetData RunRigOffsetData;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnStart() override;
    void TakeStats(const WeaponData& data);
    void OnFire();
    void OnReloadComplete();
    void WearSkin(const Asset<Template>& skin);
    void OnWeaponUpgrade(Asset<WeaponData> upgraded);
    Vec3 AimError() const;

    bool IsPlayerGun = false;
    bool hasSkins = false;
    bool hasAttachments = false;
    Ref<WeaponBody> currentWeaponBody;
    Ref<Transform> gunHolder;
    Ref<ParticleEmitter> muzzleVFX;
    Ref<SceneObject> spotLight;
    bool hasBulletShell = true;
    Ref<BulletShellSpawner> shellSpawner;
    Vec3 showcasePosition;
    Vec3 showcaseRotation;
    Vec3 showcaseScale{1};

    Ref<Transform> aimTransform;
    Timer reloadTimer;
    Asset<WeaponData> myWeaponData;
    int skinRequests = 0;
};

}  // namespace duskline
