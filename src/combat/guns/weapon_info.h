#pragma once

#include "combat/guns/weapon_data.h"

namespace duskline {

/// One gun's row in the balance sheet, where the guns are tuned side by side. `maxLevel` counts from 1.
struct WeaponInfo {
    GunType type = GunType::NONE;
    // What the designer writes.
    float amoCount = 0;
    float amoCountIncrease = 0;
    float reloadTime = 1;
    float fireDelay = 1;
    float damage = 0;
    float damageIncrease = 0;

    // What the sheet fills in.
    int unlockLevel = 0;
    /// Levels until the next row's gun unlocks; -1 in the last row.
    int playingLevel = 0;
    int baseCP = 0;
    int increaseCP = 0;
    int burstFireCount = 0;
    float burstFireDelay = 0;
    int moneyRequired = 0;
    int shardRequired = 0;

    void Describe(Fields& fields);
    /// Empty when the row's numbers are the gun's; else what differs.
    std::string DisagreementWith(const WeaponData& gun) const;

    // The gun at its highest level.
    int Power(int maxLevel) const { return RoundToInt((damage + damageIncrease * (maxLevel - 1)) / fireDelay); }
    float AmoCount(int maxLevel) const { return amoCount + amoCountIncrease * (maxLevel - 1); }
    /// How long its magazine lasts, as "3.25s".
    std::string ShootingTime(int maxLevel) const;
    int Money(int maxLevel) const { return moneyRequired * std::min(maxLevel, WeaponData::steepestPriceFactor); }
    int Shard(int maxLevel) const { return shardRequired * std::min(maxLevel, WeaponData::steepestPriceFactor); }

    /// Seconds of pauses between the bursts of that many shots.
    float GetBurstTime(float amo) const { return burstFireCount <= 0 ? 0 : amo / burstFireCount * burstFireDelay; }
};

}  // namespace duskline
