#pragma once

#include "combat/guns/weapon_unlock_data.h"
#include "core/combat_power/i_combat_power_calculator.h"

namespace duskline {

class WeaponEntityGun;

/// The best of the player's guns in each stat, which scales the lobby's bars.
struct WeaponGlobalValue {
    /// Shots, and reloads, per second.
    float GLOBAL_FIRE_RATE = 0;
    float GLOBAL_RELOAD_SPEED = 0;
    int GLOBAL_MAX_AMMO = 0;
    int GLOBAL_MAX_DAMAGE = 0;
    int GLOBAL_MAX_POWER = 0;
    float GLOBAL_MAX_CRIT_CHANCE = 0;
    float GLOBAL_MAX_CRIT_DAMAGE = 0;
};

/// The roster of the player's and the enemies' guns: selection, unlocks, upgrades, and loading their templates.
class WeaponDataManager final : public Component, public ICombatPowerCalculator {
public:
    static constexpr int Max_Upgrade_Steps = WeaponData::maxUpgradeLevel;

    /// Gun upgrades that an ad may still pay for in this run of the game.
    int RV_Count = 1;
    Asset<WeaponUnlockData> weaponUnlockData;
    WeaponGlobalValue GunGlobalValues;
    /// Raised for every upgrade asked for, also at the highest level.
    Event<Asset<WeaponData>> OnWeaponUpgradeEvent;

    /// Reads the stored progress.
    void Init();

    /// In unlock order.
    const std::vector<Asset<WeaponData>>& GetAllPlayerWeaponDataList() const { return allPlayerWeaponDataList; }
    const std::vector<Asset<WeaponData>>& GetEnemyWeaponDataList() const { return enemyWeaponDataList; }
    /// The player's or an enemy's; empty when there is none.
    Asset<WeaponData> GetWeaponDataOfType(GunType type) const;

    GunType GetSelectedWeaponType() const { return selectedWeaponType; }
    Asset<WeaponData> GetSelectedWeaponData() const { return GetWeaponDataOfType(selectedWeaponType); }
    void SetSelectedWeapon(GunType type);
    /// The caller pays.
    void UpgradeWeapon(GunType type);

    /// Empty once every gun has been passed.
    Asset<WeaponData> GetNextUnlockWeaponData() const;
    /// Gives a won level's experience to the next gun.
    void NextUnlockWeaponAddXp();
    void DebugAddXP(GunType type, int amount);
    void UnlockAllGuns();

    /// Makes an initialised gun, without a parent. None is made if the callback's owner has gone by then.
    void LoadWeaponOfType(GunType type, Callback<Ref<WeaponEntityGun>> onLoaded);
    void LoadWeaponSkin(const AssetReference<Template>& skin, Callback<Asset<Template>> onLoaded);
    /// Before a level: releases the player's other guns and all skins, and loads the enemies' guns.
    void LoadNecessaryGuns(Callback<> onComplete);

    /// Guns add nothing to combat power.
    int GetCombatPower() const override { return 0; }
    /// The gun shard while an owned gun can still be upgraded; else nothing.
    std::vector<ResourceType> GetAvailableResourceTypes() const;
    /// The base cost lines of every owned gun that can still be upgraded.
    Cost GetRequirementInfos() const;
    /// Over those lines of one kind, the sum of each base amount divided by its growth per level.
    int GetRequirementAmount(ResourceType type) const;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void ReleaseEnemyGuns() const;

    std::vector<Asset<WeaponData>> allPlayerWeaponDataList;
    std::vector<Asset<WeaponData>> enemyWeaponDataList;
    GunType selectedWeaponType = GunType::Handgun;
    std::vector<AssetReference<Template>> loadedWeaponSkins;
};

}  // namespace duskline
