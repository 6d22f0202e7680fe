/*
 * Keeps one gun's progress in Preferences and Records under keys built from its enum name, and
 * derives prices and unlock state from it. SaveDataMigration has to run before Init, because Init
 * reads only today's keys. The level and the owned skins are then held in memory and written back
 * on each change, while experience, the unlock flag and the current skin are read from storage at
 * each call. requiredXP does not come from the gun's own file: WeaponUnlockData fills it in, and
 * that must happen before migration compares experience with it.
 */
#include "combat/guns/weapon_data.h"

#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char unlockedSuffix[] = "_unlocked";
constexpr char currentXpSuffix[] = "_current_xp";
constexpr char upgradeLevelSuffix[] = "_upgradeLevel";
constexpr char currentSkinSuffix[] = "_current_skin";
constexpr char purchasedSkinListSuffix[] = "_purchased_skins_list";

/// How earlier versions named a gun in their keys.
std::string GetWeaponKeyWithCategory(GunType type) {
    using enum GunType;
    const std::string name(EnumName(type));
    // NONE and Dummy carry no category; Uzi becomes "Uzi_Light" and Sniper "Sniper_Heavy".
    if (type == NONE || type == Dummy) return name;
    return name + (Contains(std::array{Handgun, MP5, M4, AK47, Crossbow, LaserGun, Uzi}, type) ? "_Light" : "_Heavy");
}

/// Moves the first of the older keys that is stored.
template <class Get, class Set>
void MoveStored(const std::vector<std::string>& olderKeys, const std::string& key, Get get, Set set) {
    const std::string* older = FindFirst(olderKeys, &Preferences::Has);
    if (!older) return;
    set(key, get(*older, 0));
    // Without this, the next launch would find the old value again and write it over newer
    // progress.
    Preferences::Delete(*older);
}

}  // namespace

void WeaponSkinInfo::Describe(Fields& fields) {
    fields.Optional("skinAsset", skinAsset);
    fields.Required("SkinThumbnail", SkinThumbnail);
    fields.Optional("ResourceType", resourceType);
    fields.Optional("Amount", Amount);
    fields.Optional("isPremium", isPremium);
}

void WeaponData::Describe(Fields& fields) {
    fields.Required("gunType", gunType);
    fields.Required("Title", Title);
    fields.Optional("icon", icon);
    fields.Required("WeaponAssetReference", WeaponAssetReference);
    fields.Optional("ShowcaseCameraOffset", ShowcaseCameraOffset);
    fields.Optional("ShowcaseCameraAimOffset", ShowcaseCameraAimOffset);
    fields.Optional("Skins", Skins);
    fields.Required("fireDelay", fireDelay);
    fields.Required("accuracy", accuracy);
    fields.Required("reloadTime", reloadTime);
    fields.Optional("BurstFireCount", BurstFireCount);
    fields.Optional("BurstFireDelay", BurstFireDelay);
    fields.Required("baseAmmo", baseAmmo);
    fields.Optional("perUpgradeAmmoIncrease", perUpgradeAmmoIncrease);
    fields.Required("baseDamage", baseDamage);
    fields.Optional("perUpgradeDamageIncrease", perUpgradeDamageIncrease);
    fields.Optional("baseCriticalChance", baseCriticalChance);
    fields.Optional("perUpgradeCritChanceIncrease", perUpgradeCritChanceIncrease);
    fields.Optional("baseCriticalDamage", baseCriticalDamage);
    fields.Optional("perUpgradeCritDamageIncrease", perUpgradeCritDamageIncrease);
    fields.Optional("upgradeRequirements", upgradeRequirements);
    // GetPower divides by fireDelay, and WeaponDataManager's lobby maxima divide by both times, so
    // neither may be zero.
    fields.Expect(fireDelay > 0, "fireDelay", "must be above 0");
    fields.Expect(reloadTime > 0, "reloadTime", "must be above 0");
    fields.Expect(baseAmmo > 0, "baseAmmo", "must be above 0");
}

std::string WeaponData::Key(std::string_view suffix) const {
    // Crossbow with "_current_xp" gives "Crossbow_current_xp", so renaming an enumerator would
    // orphan stored progress.
    return Format("{}{}", EnumName(gunType), suffix);
}

void WeaponData::SaveDataMigration(bool isUnlock) const {
    const std::string category = GetWeaponKeyWithCategory(gunType);
    MoveStored({category + "_Light_current_xp", Key("__current_xp")}, Key(currentXpSuffix), &Preferences::GetFloat,
               &Preferences::SetFloat);
    MoveStored({category + "_Light_upgradeLevel", Key("__upgradeLevel")}, Key(upgradeLevelSuffix), &Preferences::GetInt,
               &Preferences::SetInt);
    MoveStored({Key("__current_skin")}, Key(currentSkinSuffix), &Preferences::GetInt, &Preferences::SetInt);
    // The older list is left in place, so the Exists check is what keeps it from replacing
    // purchases saved since.
    const auto olderSkins = Records::Load<std::vector<int>>(Key("__purchased_skins_list"));
    if (olderSkins && !Records::Exists(Key(purchasedSkinListSuffix)))
        Records::Save(Key(purchasedSkinListSuffix), *olderSkins);

    // Read after the moves above, so that migrated experience and levels count. The first gun
    // requires 0 experience and is therefore unlocked here on the first launch.
    if (isUnlock || currentXp() >= requiredXP || Preferences::GetInt(Key(upgradeLevelSuffix)) > 0)
        Preferences::SetBool(Key(unlockedSuffix), true);
}

void WeaponData::Init() {
    // A stored level outside 0 to 30 is brought back into range, since damage and ammo are
    // computed from it unchecked.
    currentUpgradeLevel = std::clamp(Preferences::GetInt(Key(upgradeLevelSuffix)), 0, maxUpgradeLevel);
    difficultyInfo.SetKey("weapon_" + ToLower(EnumName(gunType)));
    LoadSkins();
}

void WeaponData::LoadSkins() {
    purchasedSkinList = Records::Load<std::vector<int>>(Key(purchasedSkinListSuffix)).value_or(std::vector<int>());
    // Skin 0 counts as owned even if the stored list lacks it or does not exist.
    if (!Contains(purchasedSkinList, 0)) purchasedSkinList.insert(purchasedSkinList.begin(), 0);
    for (int i = 0; i < std::ssize(Skins); ++i) Skins[i].isPurchased = Contains(purchasedSkinList, i);
}

void WeaponData::SetUpgradeRequired(const UpgradeRequirementInfo& line) {
    const auto old = std::ranges::find(upgradeRequirements, line.resourceType, &UpgradeRequirementInfo::resourceType);
    if (old != upgradeRequirements.end()) *old = line;
}

UpgradeRequirementInfo WeaponData::GetUpgradeRequirementInfo(ResourceType type) const {
    return CostLineOf(upgradeRequirements, type);
}

int WeaponData::GetUpgradeRequirementAmountOfType(ResourceType type) const {
    // The price is for the level being bought: level 0 asks for factor 1, level 9 for 10, and
    // level 29 still for 10.
    return GetUpgradeRequirementInfo(type).GetRequiredAmount(
        std::clamp(currentUpgradeLevel + 1, 1, steepestPriceFactor));
}

Cost WeaponData::UpgradeRequirementAmountList() const {
    Cost cost;
    for (const auto& line : upgradeRequirements)
        cost.push_back({line.resourceType, GetUpgradeRequirementAmountOfType(line.resourceType)});
    return cost;
}

void WeaponData::OnUpgrade() {
    if (IsFullyUpgraded()) return Log::Info("Gun is already maxed out");
    Preferences::SetInt(Key(upgradeLevelSuffix), ++currentUpgradeLevel);
}

bool WeaponData::IsUnlocked() const {
    return Preferences::GetBool(Key(unlockedSuffix));
}

float WeaponData::currentXp() const {
    return Preferences::GetFloat(Key(currentXpSuffix));
}

int WeaponData::UnlockProgress() const {
    // The first test also keeps a requiredXP of 0 away from the division. With 30 of 120 the
    // result is 25.
    return IsUnlocked() || currentXp() >= requiredXP ? 100 : RoundToInt(currentXp() / requiredXP * 100);
}

void WeaponData::AddXP(int amount) const {
    if (IsUnlocked()) return;
    // Experience is kept in storage alone, so the next line reads back the new sum.
    Preferences::SetFloat(Key(currentXpSuffix), currentXp() + amount);
    if (currentXp() >= requiredXP) Preferences::SetBool(Key(unlockedSuffix), true);
}

void WeaponData::ForceUnlock() const {
    if (!IsUnlocked()) Preferences::SetFloat(Key(currentXpSuffix), requiredXP);
}

const WeaponSkinInfo* WeaponData::GetSkinInfo(int index) const {
    return index >= 0 && index < std::ssize(Skins) ? &Skins[index] : nullptr;
}

int WeaponData::GetCurrentSkinIndex() const {
    const int stored = Preferences::GetInt(Key(currentSkinSuffix));
    // With no skins at all this still gives 0, for which GetSkinInfo returns null.
    return GetSkinInfo(stored) ? stored : 0;
}

void WeaponData::SetCurrentSkin(int index) const {
    Preferences::SetInt(Key(currentSkinSuffix), index);
}

void WeaponData::OnPurchaseSkin(int index) {
    if (Contains(purchasedSkinList, index)) return Log::Error("Skin is already purchased, something is wrong!");
    // at() throws on an index without a skin, before the list or the storage has changed.
    Skins.at(index).isPurchased = true;
    purchasedSkinList.push_back(index);
    SetCurrentSkin(index);
    Records::Save(Key(purchasedSkinListSuffix), purchasedSkinList);
}

}  // namespace duskline
