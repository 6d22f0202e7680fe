#pragma once

#include "enemies/soldiers/gun_soldier.h"

namespace duskline {

struct RoamingPointInfo;

/// A heavy soldier who takes no turns: he fires in bursts as he walks, and never reloads.
class BruteSoldier : public GunSoldier {
public:
    using BaseEnemy::OnDamage;
    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;

protected:
    void OnDeadExtraEvent() override;
    /// To a hit that he survives.
    virtual void ReactToHit();

    /// Outlines him and takes up the gun; then goes on with ActivateInitialBehaviour.
    void Arm(GunType type, float fireDelay, int bulletCount);
    /// Ends the burst and refills for the next.
    void CeaseFire();
    /// Swaps his roaming point for a free one; empty when there is none.
    Ref<Transform> TakeRoamingPoint();
    /// Walks there facing the player.
    void WalkTo(Ref<Transform> point, Callback<> onArrival);

    /// The longest a burst lasts, in seconds.
    float _attackOnTime = 0;

private:
    void OnUpdate() override;
    void TurnTowardPlayer();
    void ReleaseRoamingPoint();

    int _bulletCount = 0;
    std::shared_ptr<RoamingPointInfo> _currentRoamingPointInfo;
    Tween hitScaleTween;
};

}  // namespace duskline
