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
    /// The balance sheet, where the guns are seen side by side. Its numbers must be those of the guns' own files,
    /// which are the ones played.
    std::vector<WeaponInfo> weaponInfos;

    /// Only reads: it changes no gun.
    void Describe(Fields& fields);
    /// The experience that unlocks the gun of that row at its level: it follows from the levels, and no gun's file
    /// states it. 0 for the first gun, which is owned from the start.
    float RequiredXpOf(std::size_t row) const;
    /// For the roster that plays these guns, once.
    void GiveGunsTheirRequiredXp() const;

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
    void SetupBurstFireData();
    void SetupRequiredData();
};

}  // namespace duskline
