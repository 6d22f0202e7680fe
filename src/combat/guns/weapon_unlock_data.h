#pragma once

#include "combat/guns/weapon_data.h"

namespace duskline {

struct WeaponUnlockInfo {
    Asset<WeaponData> gun;
    /// The level number from which the gun is owned.
    int unlockPlayLevel = 0;

    void Describe(Fields& fields);
};

/// The player's guns in the order they unlock. Each won level gives experience to the next one.
struct WeaponUnlockData {
    int xpPerLevel = 100;
    std::vector<WeaponUnlockInfo> weaponUnlockInfos;

    /// Also gives each gun the experience requirement that unlocks it at its level.
    void Describe(Fields& fields);

    /// The guns' kinds, in order.
    std::vector<GunType> PlayerWeapons() const;
    /// The stored place of the next gun to unlock.
    int CurrentWeaponIndex() const;
    /// Null once every gun has been passed.
    const WeaponUnlockInfo* CurrentWeaponUnlockInfo() const;
    /// Null for a gun that is not the player's.
    const WeaponUnlockInfo* GetWeaponUnlockInfo(GunType type) const;
    void UnlockNextWeapon() const;
    /// For debugging: fills the experience of every gun whose level is reached.
    void ForceUnlockWeapon() const;

private:
    void UpdateUnlockLevelData();
};

}  // namespace duskline
