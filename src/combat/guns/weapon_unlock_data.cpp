/*
 * Orders the player's guns by the level that unlocks them and keeps a stored index to the gun now
 * being earned. Describe checks the table first and only then fills the balance rows, since the
 * fill steps look each row's gun up without a null check. Required experience is derived from the
 * gaps between unlock levels, and the index moves on through UnlockNextWeapon until it passes the
 * last row. The combat power ladders are separate steps that overwrite only the balance rows'
 * baseCP and increaseCP.
 */
#include "combat/guns/weapon_unlock_data.h"

#include <span>

#include "core/progression/level_progression_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char currentWeaponIndexKey[] = "currentWeaponUnlockIndex";
constexpr std::size_t lightGunCount = 5;

/// Each gun starts at the power that the one before it has after a few upgrades, and grows faster.
void LadderCombatPower(std::span<WeaponInfo> rows, int power, int step) {
    constexpr int upgradesPerGun = 6;
    constexpr int stepGrowth = 50;
    for (WeaponInfo& row : rows) {
        row.baseCP = power;
        row.increaseCP = step;
        // Power grows by the old step before the step itself rises. From 400 and 50 the rows get
        // 400/50, 700/100, 1300/150.
        power += upgradesPerGun * step;
        step += stepGrowth;
        Log::Info(Format("{} >>  baseCP :  {} |  increaseCP   :  {} |  Level  {}  CP  :   {} | MaxCP : {}",
                         EnumName(row.type), row.baseCP, row.increaseCP, upgradesPerGun, power,
                         row.baseCP + row.increaseCP * WeaponData::maxUpgradeLevel));
    }
}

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
    // Rows without a gun go first, because the checks and lookups that follow dereference it.
    std::erase_if(weaponUnlockInfos, [](const WeaponUnlockInfo& row) { return !row.gun; });
    // greater_equal also rejects equal levels: 3 followed by 3 would leave the later gun with no
    // experience to earn.
    const auto outOfOrder =
        std::ranges::adjacent_find(weaponUnlockInfos, std::greater_equal(), &WeaponUnlockInfo::unlockPlayLevel);
    fields.Expect(outOfOrder == weaponUnlockInfos.end(), "weaponUnlockInfos", "unlock levels must ascend");
    fields.Expect(!weaponUnlockInfos.empty() && weaponUnlockInfos.front().gun->gunType == GunType::Handgun,
                  "weaponUnlockInfos", "the handgun must come first");
    fields.Optional("weaponInfos", weaponInfos);
    // Rows for unknown guns are erased as well as reported, so the lookups below cannot return
    // null.
    const auto strays = std::erase_if(weaponInfos, [this](const WeaponInfo& row) { return !GetWeaponData(row.type); });
    fields.Expect(strays == 0, "weaponInfos", "a row must be for one of the player's guns");
    for (const WeaponInfo& row : weaponInfos) {
        const std::string disagreement = row.DisagreementWith(*GetWeaponData(row.type));
        fields.Expect(disagreement.empty(), "weaponInfos", disagreement);
    }
    UpdateUnlockLevelData();
    SetupBurstFireData();
    SetupRequiredData();
}

float WeaponUnlockData::RequiredXpOf(std::size_t row) const {
    // The first gun needs nothing. With 100 per level and unlock levels 2 and 5, the second needs
    // 300.
    if (row == 0 || row >= weaponUnlockInfos.size()) return 0;
    return static_cast<float>(xpPerLevel *
                              (weaponUnlockInfos[row].unlockPlayLevel - weaponUnlockInfos[row - 1].unlockPlayLevel));
}

void WeaponUnlockData::GiveGunsTheirRequiredXp() const {
    for (std::size_t i = 0; i < weaponUnlockInfos.size(); ++i) weaponUnlockInfos[i].gun->requiredXP = RequiredXpOf(i);
}

void WeaponUnlockData::UpdateUnlockLevelData() {
    // All unlock levels are filled in before the differences, because each row reads the one after
    // it.
    for (WeaponInfo& row : weaponInfos) row.unlockLevel = GetWeaponUnlockInfo(row.type)->unlockPlayLevel;
    for (std::size_t i = 0; i < weaponInfos.size(); ++i) {
        const bool isLast = i + 1 == weaponInfos.size();
        weaponInfos[i].playingLevel = isLast ? -1 : weaponInfos[i + 1].unlockLevel - weaponInfos[i].unlockLevel;
    }
}

void WeaponUnlockData::SetupBurstFireData() {
    for (WeaponInfo& row : weaponInfos) {
        const Asset<WeaponData> gun = GetWeaponData(row.type);
        row.burstFireCount = gun->BurstFireCount;
        row.burstFireDelay = gun->BurstFireDelay;
    }
}

void WeaponUnlockData::SetupRequiredData() {
    for (WeaponInfo& row : weaponInfos) {
        const Asset<WeaponData> gun = GetWeaponData(row.type);
        row.moneyRequired = gun->GetUpgradeRequirementInfo(ResourceType::Money).RequiredAmount;
        row.shardRequired = gun->GetUpgradeRequirementInfo(ResourceType::GunUpgradeShard).RequiredAmount;
    }
}

void WeaponUnlockData::UpdateLightWeaponCPInfo() {
    // first() must not ask for more rows than exist, hence the min; a sheet of three rows is
    // laddered whole.
    LadderCombatPower(std::span(weaponInfos).first(std::min(lightGunCount, weaponInfos.size())), 400, 50);
}

void WeaponUnlockData::UpdateHeavyWeaponCPInfo() {
    // Continues at the sixth row; with five or fewer the span is empty and nothing changes.
    LadderCombatPower(std::span(weaponInfos).subspan(std::min(lightGunCount, weaponInfos.size())), 2000, 300);
}

std::vector<GunType> WeaponUnlockData::playerWeapons() const {
    std::vector<GunType> types;
    for (const WeaponUnlockInfo& row : weaponUnlockInfos) types.push_back(row.gun->gunType);
    return types;
}

int WeaponUnlockData::currentWeaponIndex() const {
    // Row 0 is the handgun, which starts unlocked, so the index never falls below 1.
    return std::max(Preferences::GetInt(currentWeaponIndexKey, 1), 1);
}

const WeaponUnlockInfo* WeaponUnlockData::CurrentWeaponUnlockInfo() const {
    return currentWeaponIndex() < std::ssize(weaponUnlockInfos) ? &weaponUnlockInfos[currentWeaponIndex()] : nullptr;
}

const WeaponUnlockInfo* WeaponUnlockData::GetWeaponUnlockInfo(GunType type) const {
    return FindFirst(weaponUnlockInfos, [type](const WeaponUnlockInfo& row) { return row.gun->gunType == type; });
}

Asset<WeaponData> WeaponUnlockData::GetWeaponData(GunType type) const {
    const WeaponUnlockInfo* row = GetWeaponUnlockInfo(type);
    return row ? row->gun : nullptr;
}

void WeaponUnlockData::UnlockNextWeapon() const {
    // Stops at the table's size: with eight rows the index stays at 8.
    if (CurrentWeaponUnlockInfo()) Preferences::SetInt(currentWeaponIndexKey, currentWeaponIndex() + 1);
}

void WeaponUnlockData::ForceUnlockWeapon() const {
    for (const WeaponUnlockInfo& row : weaponUnlockInfos) {
        // Guns due at the player's level get full experience here; the unlock flag follows in
        // AddXP or SaveDataMigration.
        if (row.unlockPlayLevel <= LevelProgressionManager::LevelNumber()) row.gun->ForceUnlock();
    }
}

}  // namespace duskline
