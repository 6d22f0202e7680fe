/*
 * Joins the player's guns, taken from the unlock table, with a separate enemy list, and looks guns
 * up by type across both. OnLoaded builds the player's list and sets the required experience,
 * which Init then relies on when it migrates stored progress. Experience goes through DebugAddXP,
 * which also moves the unlock table on to its next gun. Templates are loaded on demand;
 * LoadNecessaryGuns releases what a level does not need and loads the enemies' guns, which are
 * released again when the lobby loads.
 */
#include "combat/guns/weapon_data_manager.h"

#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_constant.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "toolkit/assets/asset_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

using GunList = std::vector<Asset<WeaponData>>;

Asset<WeaponData> FindGun(const GunList& guns, GunType type) {
    const auto* gun = FindFirst(guns, [type](const auto& data) { return data && data->gunType == type; });
    return gun ? *gun : nullptr;
}

WeaponGlobalValue BestOf(const GunList& guns) {
    WeaponGlobalValue best;
    for (const Asset<WeaponData>& gun : guns) {
        // Turning seconds into rates makes larger better: a fireDelay of 0.1 is 10 shots per
        // second.
        best.GLOBAL_FIRE_RATE = std::max(best.GLOBAL_FIRE_RATE, 1 / gun->fireDelay);
        best.GLOBAL_RELOAD_SPEED = std::max(best.GLOBAL_RELOAD_SPEED, 1 / gun->reloadTime);
        best.GLOBAL_MAX_AMMO = std::max(best.GLOBAL_MAX_AMMO, gun->GetMaxUpgradedAmmoCount());
        best.GLOBAL_MAX_DAMAGE = std::max(best.GLOBAL_MAX_DAMAGE, gun->GetMaxUpgradedDamage());
        best.GLOBAL_MAX_CRIT_CHANCE = std::max(best.GLOBAL_MAX_CRIT_CHANCE, gun->GetMaxCriticalChance());
        best.GLOBAL_MAX_CRIT_DAMAGE = std::max(best.GLOBAL_MAX_CRIT_DAMAGE, gun->GetMaxCriticalDamage());
    }
    // Needs a non-empty list, since back() on an empty one is undefined.
    best.GLOBAL_MAX_POWER = static_cast<int>(guns.back()->MaxPower());
    return best;
}

Ref<WeaponEntityGun> MakeGun(const Asset<Template>& source, const Asset<WeaponData>& data) {
    const Ref<WeaponEntityGun> gun = Instantiate(source)->Get<WeaponEntityGun>();
    if (gun) {
        gun->Init(data);
    } else {
        Log::Error("Weapon Entity Not Found !!!");
    }
    return gun;
}

}  // namespace

REGISTER_COMPONENT(WeaponDataManager);

void WeaponDataManager::Describe(Fields& fields) {
    fields.Required("weaponUnlockData", weaponUnlockData);
    fields.Required("enemyWeaponDataList", enemyWeaponDataList);
}

void WeaponDataManager::OnLoaded() {
    if (!weaponUnlockData) return;
    // Must come before Init, whose migration compares stored experience with requiredXP.
    weaponUnlockData->GiveGunsTheirRequiredXp();
    for (const WeaponUnlockInfo& row : weaponUnlockData->weaponUnlockInfos) {
        allPlayerWeaponDataList.push_back(row.gun);
        // Progress keys are built from gunType alone, so two entries of one type would read and
        // write the same level.
        if (FindGun(enemyWeaponDataList, row.gun->gunType)) {
            ReportFault(
                Format("{} is both the player's and the enemies', who would share its upgrades", row.gun->Title));
        }
    }
}

void WeaponDataManager::OnCreate() {
    GameManager::OnLoadingLobbyEvent.Subscribe(this, &WeaponDataManager::ReleaseEnemyGuns);
}

void WeaponDataManager::Init() {
    for (const WeaponUnlockInfo& row : weaponUnlockData->weaponUnlockInfos) {
        // Migration writes today's keys, which the Init below then reads.
        row.gun->SaveDataMigration(LevelProgressionManager::LevelNumber() >= row.unlockPlayLevel);
        row.gun->Init();
    }
    for (const Asset<WeaponData>& gun : enemyWeaponDataList) gun->Init();

    const auto stored = static_cast<GunType>(Preferences::GetInt(GameConstant::SelectedLightGunKey));
    // Searching the player's list only means that a stored enemy gun, or a number that fits no
    // gun, falls back to the handgun.
    SetSelectedWeapon(FindGun(allPlayerWeaponDataList, stored) ? stored : GunType::Handgun);
    GunGlobalValues = BestOf(allPlayerWeaponDataList);
}

Asset<WeaponData> WeaponDataManager::GetWeaponDataOfType(GunType type) const {
    const Asset<WeaponData> players = FindGun(allPlayerWeaponDataList, type);
    return players ? players : FindGun(enemyWeaponDataList, type);
}

void WeaponDataManager::SetSelectedWeapon(GunType type) {
    selectedWeaponType = type;
    Preferences::SetInt(GameConstant::SelectedLightGunKey, static_cast<int>(type));
}

void WeaponDataManager::UpgradeWeapon(GunType type) {
    const Asset<WeaponData> gun = GetWeaponDataOfType(type);
    gun->OnUpgrade();
    OnWeaponUpgradeEvent.Raise(gun);
}

Asset<WeaponData> WeaponDataManager::GetNextUnlockWeaponData() const {
    const WeaponUnlockInfo* row = weaponUnlockData->CurrentWeaponUnlockInfo();
    return row ? row->gun : nullptr;
}

void WeaponDataManager::NextUnlockWeaponAddXp() {
    if (const auto gun = GetNextUnlockWeaponData()) DebugAddXP(gun->gunType, weaponUnlockData->xpPerLevel);
}

void WeaponDataManager::DebugAddXP(GunType type, int amount) {
    const Asset<WeaponData> gun = GetWeaponDataOfType(type);
    gun->AddXP(amount);
    if (gun->IsUnlocked()) weaponUnlockData->UnlockNextWeapon();
}

void WeaponDataManager::UnlockAllGuns() {
    // The unlock index rises along with the loop and stops at the table's end. Rounding up matters
    // because AddXP takes a whole number, and 100.5 cut to 100 would fall short.
    for (const Asset<WeaponData>& gun : allPlayerWeaponDataList)
        DebugAddXP(gun->gunType, static_cast<int>(std::ceil(gun->requiredXP)));
    Log::Info("ALL GUNS UNLOCKED");
}

void WeaponDataManager::LoadWeaponOfType(GunType type, Callback<Ref<WeaponEntityGun>> onLoaded) {
    const Asset<WeaponData> data = GetWeaponDataOfType(type);
    const auto make = [data, onLoaded](Asset<Template> source) {
        // The gun is made only if someone will receive it; with an empty callback, nobody would
        // hold the new instance.
        if (onLoaded) onLoaded(MakeGun(source, data));
    };
    AssetManager::Instance->LoadAsset(data->WeaponAssetReference, {this, make});
}

void WeaponDataManager::LoadWeaponSkin(const AssetReference<Template>& skin, Callback<Asset<Template>> onLoaded) {
    // Remembered once per skin, so LoadNecessaryGuns unloads each one once however often it was
    // asked for.
    if (!Contains(loadedWeaponSkins, skin)) loadedWeaponSkins.push_back(skin);
    AssetManager::Instance->LoadAsset(skin, onLoaded);
}

void WeaponDataManager::LoadNecessaryGuns(Callback<> onComplete) {
    const Ref<AssetManager> assets = AssetManager::Instance;
    for (const Asset<WeaponData>& gun : allPlayerWeaponDataList) {
        if (gun->gunType != selectedWeaponType) assets->UnloadAsset(gun->WeaponAssetReference);
    }
    // The exchange leaves the list empty, so the next level does not unload these skins again.
    for (const auto& skin : std::exchange(loadedWeaponSkins, {})) assets->UnloadAsset(skin);

    // With no loads there would be no callback to reach zero, so completion is reported here.
    if (enemyWeaponDataList.empty()) return onComplete();
    // The counter is shared because each load gets its own copy of the lambda. With three guns it
    // falls from 3 to 0, and the third callback completes.
    const auto countDown = [left = std::make_shared<std::size_t>(enemyWeaponDataList.size()), onComplete] {
        if (--*left == 0) onComplete();
    };
    for (const Asset<WeaponData>& gun : enemyWeaponDataList)
        assets->LoadAsset(gun->WeaponAssetReference, {this, countDown});
}

void WeaponDataManager::ReleaseEnemyGuns() const {
    for (const Asset<WeaponData>& gun : enemyWeaponDataList)
        AssetManager::Instance->UnloadAsset(gun->WeaponAssetReference);
}

Cost WeaponDataManager::GetRequirementInfos() const {
    Cost lines;
    for (const Asset<WeaponData>& gun : allPlayerWeaponDataList) {
        if (!gun->IsUnlocked() || gun->IsFullyUpgraded()) continue;
        lines.insert(lines.end(), gun->upgradeRequirements.begin(), gun->upgradeRequirements.end());
    }
    return lines;
}

int WeaponDataManager::GetRequirementAmount(ResourceType type) const {
    int total = 0;
    for (const UpgradeRequirementInfo& line : GetRequirementInfos()) {
        // Lines without growth are skipped, which also avoids dividing by zero. A base of 200
        // growing by 50 adds 4.
        if (line.resourceType == type && line.AmountIncreasePerLevel > 0)
            total += line.RequiredAmount / line.AmountIncreasePerLevel;
    }
    return total;
}

std::vector<ResourceType> WeaponDataManager::GetAvailableResourceTypes() const {
    if (GetRequirementInfos().empty()) return {};
    return {ResourceType::GunUpgradeShard};
}

}  // namespace duskline
