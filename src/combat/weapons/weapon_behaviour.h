#pragma once

#include "combat/weapons/weapon_bullet_type.h"
#include "engine/engine.h"

namespace duskline {

class WeaponBulletBase;
class WeaponEntityGun;

/// Makes a gun's shots: counts down the fire and burst timers while the trigger is held, and launches bullets.
class WeaponBehaviour : public Component {
public:
    /// Called after every shot.
    Callback<> OnFireEvent;
    Ref<WeaponEntityGun> weaponEntityGun;
    /// Copied to each bullet at its launch.
    float damage = 0;
    /// Seconds between shots.
    float fireDelay = 0.2f;
    /// With `burstFire`, it pauses for `burstFireDelay` seconds after every `burstFireCount` shots.
    bool burstFire = false;
    int burstFireCount = 0;
    float burstFireDelay = 0;

    virtual void Init() { fireTime = initialDelay; }
    void SetSpawnPoint(Ref<Transform> muzzle) { spawnPoint = muzzle; }
    void OnShootingStart() { isShooting = true; }
    void OnShootingStop();
    /// Makes at most one shot.
    virtual void Tick();
    /// Puts out an attached flame.
    void OnForceStop();
    /// For a bullet that has finished.
    void OnReleaseBullet(Ref<WeaponBulletBase> bullet);

protected:
    void Describe(Fields& fields) override;
    virtual void OnShoot();
    void Launch(Vec3 from);

    /// Whether each shot takes a bullet from the pool; otherwise the attached one is launched again.
    bool shouldInstantiate = true;
    Ref<Transform> spawnPoint;
    /// Seconds until the next shot.
    float fireTime = 0;

private:
    void OnDestroy() override;

    WeaponBulletType BulletType = WeaponBulletType::Normal;
    Ref<WeaponBulletBase> WeaponBullet;
    /// Seconds from the trigger to the first shot.
    float initialDelay = 0;
    /// The shot's sound, if it has one of its own.
    std::string audioKey;
    std::vector<Ref<WeaponBulletBase>> activeBulletList;
    bool isShooting = false;
    float burstTime = 0;
    int burstCount = 0;
};

/// Fires a fan of bullets at each shot, from points on an arc in front of the muzzle.
class WeaponBehaviourPattern final : public WeaponBehaviour {
private:
    void Describe(Fields& fields) override;
    void OnShoot() override;

    int patternCount = 3;
    float radius = 0.3f;
    /// Degrees between neighbours.
    float patternGap = 20;
};

/// Feeds its flame every frame until the tank is empty, then pauses for the fire delay. It runs on real time.
class WeaponBehaviourFlamethrower final : public WeaponBehaviour {
public:
    void Init() override;
    void Tick() override;
    void SetFireDuration(float duration) { tankCapacity = fireDuration = duration; }

private:
    void Describe(Fields& fields) override;

    /// Seconds that a full tank lasts.
    float fireDuration = 5;
    float tankCapacity = 0;
};

}  // namespace duskline
