#pragma once

#include "combat/guns/weapon_data.h"
#include "combat/guns/weapon_info.h"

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
    /// The balance sheet. A gun that has a row here takes the row's numbers over those of its own file.
    std::vector<WeaponInfo> weaponInfos;

    /// Also gives each gun the experience requirement that unlocks it at its level.
    void Describe(Fields& fields);

    /// The guns' kinds, in order.
    std::vector<GunType> playerWeapons() const;
    /// The stored place of the next gun to unlock.
    int currentWeaponIndex() const;
    /// Null once every gun has been passed.
    const WeaponUnlockInfo* CurrentWeaponUnlockInfo() const;
    /// Null for a gun that is not the player's.
    const WeaponUnlockInfo* GetWeaponUnlockInfo(GunType type) const;
    Asset<WeaponData> GetWeaponData(GunType type) const;
    void UnlockNextWeapon() const;
    /// For debugging: fills the experience of every gun whose level is reached.
    void ForceUnlockWeapon() const;

    // Each gives its rows of the sheet a combat power to aim for, and logs them. The first five are the light guns.
    void UpdateLightWeaponCPInfo();
    void UpdateHeavyWeaponCPInfo();

private:
    void UpdateUnlockLevelData();
    void UpdateWeaponData() const;
    void SetupBurstFireData();
    void SetupRequiredData();
};

}  // namespace duskline
