#pragma once

#include "enemies/zombies/base_zombie_enemy.h"

namespace duskline {

class Rig;
class ThrowableEntity;
class UITargetIndicatorEntity;
struct RoamingPointInfo;

/// Walks from one roaming point to the next, and hurls its barrel from each. The barrel is back 2 s after its blast.
class ZombieThrowerEnemy final : public BaseZombieEnemy {
public:
    using BaseZombieEnemy::InIt;
    void InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) override;
    void ActivateInitialBehaviour() override;
    void ActivateEnemyBehaviour() override;

private:
    void Describe(Fields& fields) override;
    void OnDestroy() override { HideBarrelMarker(); }
    void DamageCalculation(float damage, DamageType damageType) override {
        TakeMultipliedDamage(damage, HeadFactor(damageType));
    }
    void OnDeadExtraEvent() override;

    void GetReadyForAttack();
    void ThrowBarrel();
    void ReleaseBarrel();
    void LetGoOfBarrel();
    void MakeReadyForNextThrow();
    void PickUpBarrel();
    void HideBarrelMarker();
    void FreeRoamingPoint();

    Ref<ThrowableEntity> throwableEntity;
    Ref<Transform> barrelHolder;
    /// Keeps both hands on the barrel.
    Ref<Rig> rigBuilder;
    std::shared_ptr<RoamingPointInfo> _currentRoamingPointInfo;
    Ref<UITargetIndicatorEntity> BarrelUITarget;
    float _idleTimeAfterThrow = 2;
    bool _isThrowableWeaponReady = true;
    /// From the start of the wind-up until the release.
    bool _isOnThrowingAction = false;
};

}  // namespace duskline
