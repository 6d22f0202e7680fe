#pragma once

#include "combat/guns/gun_type.h"
#include "enemies/soldiers/base_enemy.h"

namespace duskline {

/// A soldier with a gun: equipping it, aiming it at the player, and the warning before he fires.
class GunSoldier : public BaseEnemy {
public:
    /// Where enemies aim: lower on a player who is behind cover.
    static Vec3 PlayerAimPoint();

protected:
    struct GunSetup {
        GunType type = GunType::AK47;
        float fireDelay = 0;
        int magazine = 0;
        /// Rounds in the first magazine.
        int loaded = 0;
    };

    static constexpr float aimBlendSeconds = 0.2f;

    /// Call after SetUpStats. Goes on with `onEquipped` once the gun is in hand.
    void EquipGun(GunSetup setup, Callback<> onEquipped);
    /// Points body and gun at the player.
    virtual void SetAimTarget() = 0;
    /// The last round of the magazine has been fired.
    virtual void OnMagazineEmpty() = 0;
    void OnDeadExtraEvent() override;

    void Aim();
    /// Fills the alert, and then acts unless he has died.
    void ActivateShootingBar(float seconds, Callback<> action = {});
    void DeactivateShootingBar();

private:
    void OnShoot();
};

}  // namespace duskline
