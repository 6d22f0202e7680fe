#pragma once

#include "combat/guns/gun_type.h"
#include "core/difficulty/difficulty_level_info.h"
#include "economy/resources/upgrade_requirement_info.h"

namespace duskline {

class Sprite;

struct WeaponSkinInfo {
    /// The template of the gun's body in this skin.
    AssetReference<Template> skinAsset;
    Asset<Sprite> SkinThumbnail;
    /// The price.
    ResourceType resourceType = ResourceType::Money;
    int Amount = 0;
    bool isPremium = false;
    bool isPurchased = false;

    void Describe(Fields& fields);
};

/// One gun: the designer's values, and the player's stored progress with it. Upgrade levels count from 0.
struct WeaponData {
    static constexpr int maxUpgradeLevel = 30;
    /// The price of an upgrade stops rising at this many times the first.
    static constexpr int steepestPriceFactor = 10;

    GunType gunType = GunType::NONE;
    std::string Title;
    Asset<Sprite> icon;
    AssetReference<Template> WeaponAssetReference;
    /// Where the lobby's showcase camera stands along its depth axis, and how far above the gun it aims.
    float ShowcaseCameraOffset = -2;
    float ShowcaseCameraAimOffset = 0;
    /// The first is the default, and is always owned.
    std::vector<WeaponSkinInfo> Skins;
    /// Seconds between shots.
    float fireDelay = 1;
    /// 0 to 1, where 1 has no spread.
    float accuracy = 1;
    float reloadTime = 1;
    float requiredXP = 0;
    int BurstFireCount = 0;
    /// Seconds of pause after a burst.
    float BurstFireDelay = 0;
    int baseAmmo = 0;
    float perUpgradeAmmoIncrease = 0;
    float baseDamage = 0;
    float perUpgradeDamageIncrease = 0;
    float baseCriticalChance = 0;
    float perUpgradeCritChanceIncrease = 0;
    float baseCriticalDamage = 0;
    float perUpgradeCritDamageIncrease = 0;
    Cost upgradeRequirements;

    int currentUpgradeLevel = 0;
    DifficultyLevelInfo difficultyInfo;

    void Describe(Fields& fields);
    /// Moves progress stored by earlier versions to today's keys, and unlocks the gun if it is due or was ever used.
    void SaveDataMigration(bool isUnlock) const;
    /// Reads the stored level and skins.
    void Init();
    /// Replaces the cost line of that kind, if it has one.
    void SetUpgradeRequired(const UpgradeRequirementInfo& line);

    float GetDamage() const { return DamageAt(currentUpgradeLevel); }
    float GetNextDamage() const { return DamageAt(currentUpgradeLevel + 1); }
    int GetMaxUpgradedDamage() const { return static_cast<int>(DamageAt(maxUpgradeLevel)); }
    int GetAmmoCount() const { return AmmoAt(currentUpgradeLevel); }
    int GetNextAmmoCount() const { return AmmoAt(currentUpgradeLevel + 1); }
    int GetMaxUpgradedAmmoCount() const { return AmmoAt(maxUpgradeLevel); }
    /// Power is damage per second.
    int GetPower() const { return RoundToInt(GetDamage() / fireDelay); }
    int GetNextPower() const { return RoundToInt(CurrentPower()); }
    /// What the damage numbers are scaled by: the power one level ahead, not rounded.
    float CurrentPower() const { return GetNextDamage() / fireDelay; }
    float MinPower() const { return baseDamage / fireDelay; }
    float MaxPower() const { return DamageAt(maxUpgradeLevel) / fireDelay; }
    float GetDamageAdditionNeedForPower(int targetPower) const { return fireDelay * targetPower - GetDamage(); }
    float GetCriticalChance() const { return baseCriticalChance + perUpgradeCritChanceIncrease * currentUpgradeLevel; }
    float GetCriticalDamage() const { return baseCriticalDamage + perUpgradeCritDamageIncrease * currentUpgradeLevel; }
    float GetMaxCriticalChance() const { return baseCriticalChance + perUpgradeCritChanceIncrease * maxUpgradeLevel; }
    float GetMaxCriticalDamage() const { return baseCriticalDamage + perUpgradeCritDamageIncrease * maxUpgradeLevel; }

    bool IsFullyUpgraded() const { return currentUpgradeLevel >= maxUpgradeLevel; }
    /// The cost line of that kind as designed; all zeros when there is none.
    UpgradeRequirementInfo GetUpgradeRequirementInfo(ResourceType type) const;
    /// Grows with each of the first ten upgrades, and then stays.
    int GetUpgradeRequirementAmountOfType(ResourceType type) const;
    /// The price of the next upgrade.
    Cost UpgradeRequirementAmountList() const;
    /// Does nothing at the highest level. The caller pays.
    void OnUpgrade();

    bool IsUnlocked() const;
    float currentXp() const;
    /// A whole percentage.
    int UnlockProgress() const;
    /// Unlocks the gun once it has enough; does nothing after that.
    void AddXP(int amount) const;
    /// Fills the experience, so that the next AddXP or launch unlocks the gun.
    void ForceUnlock() const;

    /// Null when there is no such skin.
    const WeaponSkinInfo* GetSkinInfo(int index) const;
    /// The default skin when the stored one no longer exists.
    int GetCurrentSkinIndex() const;
    void SetCurrentSkin(int index) const;
    /// Also makes it the current skin. The caller pays.
    void OnPurchaseSkin(int index);

private:
    float DamageAt(int level) const { return baseDamage + perUpgradeDamageIncrease * level; }
    int AmmoAt(int level) const { return static_cast<int>(baseAmmo + perUpgradeAmmoIncrease * level); }
    std::string Key(std::string_view suffix) const;
    void LoadSkins();

    std::vector<int> purchasedSkinList;
};

}  // namespace duskline
