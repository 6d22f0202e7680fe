#include "combat/guns/weapon_unlock_data.h"

#include "core/progression/level_progression_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char currentWeaponIndexKey[] = "currentWeaponUnlockIndex";

}  // namespace

void WeaponUnlockInfo::Describe(Fields& fields) {
    fields.Required("gun", gun);
    fields.Required("unlockPlayLevel", unlockPlayLevel);
    if (!gun) return;
    fields.Expect(gun->icon && !gun->Skins.empty(), "gun", "a player's gun needs an icon and skin 0");
    fields.Expect(IsUpgradePrice(gun->upgradeRequirements), "gun", upgradePriceRule);
}

void WeaponUnlockData::Describe(Fields& fields) {
    fields.Optional("xpPerLevel", xpPerLevel);
    fields.Required("weaponUnlockInfos", weaponUnlockInfos);
    std::erase_if(weaponUnlockInfos, [](const WeaponUnlockInfo& row) { return !row.gun; });
    const auto outOfOrder =
        std::ranges::adjacent_find(weaponUnlockInfos, std::greater_equal(), &WeaponUnlockInfo::unlockPlayLevel);
    fields.Expect(outOfOrder == weaponUnlockInfos.end(), "weaponUnlockInfos", "unlock levels must ascend");
    fields.Expect(!weaponUnlockInfos.empty() && weaponUnlockInfos.front().gun->gunType == GunType::Handgun,
                  "weaponUnlockInfos", "the handgun must come first");
    UpdateUnlockLevelData();
}

void WeaponUnlockData::UpdateUnlockLevelData() {
    for (std::size_t i = 1; i < weaponUnlockInfos.size(); ++i) {
        const int playingLevels = weaponUnlockInfos[i].unlockPlayLevel - weaponUnlockInfos[i - 1].unlockPlayLevel;
        weaponUnlockInfos[i].gun->requiredXP = xpPerLevel * playingLevels;
    }
}

std::vector<GunType> WeaponUnlockData::PlayerWeapons() const {
    std::vector<GunType> types;
    for (const WeaponUnlockInfo& row : weaponUnlockInfos) types.push_back(row.gun->gunType);
    return types;
}

int WeaponUnlockData::CurrentWeaponIndex() const {
    return std::max(Preferences::GetInt(currentWeaponIndexKey, 1), 1);
}

const WeaponUnlockInfo* WeaponUnlockData::CurrentWeaponUnlockInfo() const {
    return CurrentWeaponIndex() < std::ssize(weaponUnlockInfos) ? &weaponUnlockInfos[CurrentWeaponIndex()] : nullptr;
}

const WeaponUnlockInfo* WeaponUnlockData::GetWeaponUnlockInfo(GunType type) const {
    return FindFirst(weaponUnlockInfos, [type](const WeaponUnlockInfo& row) { return row.gun->gunType == type; });
}

void WeaponUnlockData::UnlockNextWeapon() const {
    if (CurrentWeaponUnlockInfo()) Preferences::SetInt(currentWeaponIndexKey, CurrentWeaponIndex() + 1);
}

void WeaponUnlockData::ForceUnlockWeapon() const {
    for (const WeaponUnlockInfo& row : weaponUnlockInfos) {
        if (row.unlockPlayLevel <= LevelProgressionManager::LevelNumber()) row.gun->ForceUnlock();
    }
}

}  // namespace duskline
