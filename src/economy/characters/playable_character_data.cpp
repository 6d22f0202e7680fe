/*
 * Joins a character's fixed values from content with progress kept in Preferences. Init must run
 * before the progress is used, since until then the character counts as locked and at level 1.
 * Unlocking and upgrading change the field and the stored value together, while prices and combat
 * power are worked out from the current level on each call.
 */
#include "economy/characters/playable_character_data.h"

#include "combat/guns/weapon_data.h"
#include "engine/ui/sprite.h"

namespace duskline {
namespace {

constexpr char unlockedSuffix[] = "isUnlocked";
constexpr char upgradeLevelSuffix[] = "CurrentHealthUpgradeLevel";
/// The first upgrade adds the base power divided by this; each later one a little less, down to nothing.
constexpr float powerStepDivisor = 4.7f;
// Ten steps beyond the weapons' highest level, so a step equal to that level still adds 10 /
// (level + 10) of the first gain.
constexpr float powerFadeSteps = WeaponData::maxUpgradeLevel + 10;

}  // namespace

void PlayableCharacterData::Describe(Fields& fields) {
    fields.Required("playableCharacterType", playableCharacterType);
    fields.Optional("IsMale", IsMale);
    fields.Optional("IsPremium", IsPremium);
    fields.Required("Icon", Icon);
    fields.Required("LoadingScreen", LoadingScreen);
    fields.Required("AssetReference", assetReference);
    fields.Required("minHealth", minHealth);
    fields.Required("perUpgradeHealthIncrease", perUpgradeHealthIncrease);
    fields.Required("endurability", endurability);
    fields.Required("healFactor", healFactor);
    fields.Required("maxUpgradeLevel", maxUpgradeLevel);
    fields.Required("upgradeRequirements", upgradeRequirements);
    fields.Required("combatPower", combatPower);
    fields.Expect(IsCharacter(playableCharacterType), "playableCharacterType", "not a character");
    fields.Expect(IsUpgradePrice(upgradeRequirements), "upgradeRequirements", upgradePriceRule);
}

// The type's name leads the key, as in "CarlaisUnlocked", so renaming a type or a suffix would
// lose the progress stored under the old key.
std::string PlayableCharacterData::Key(std::string_view suffix) const {
    return Format("{}{}", EnumName(playableCharacterType), suffix);
}

void PlayableCharacterData::Init() {
    isUnlocked = Preferences::GetBool(Key(unlockedSuffix));
    // A missing level reads as 1 and a stored one is held within the limits: 12 becomes 10 when
    // the maximum is 10. The maximum must be at least 1, or the clamp has no valid range.
    currentUpgradeLevel = std::clamp(Preferences::GetInt(Key(upgradeLevelSuffix), 1), 1, maxUpgradeLevel);
    difficultyInfo.SetKey("playable_character_" + ToLower(EnumName(playableCharacterType)));
}

void PlayableCharacterData::SetAsUnlocked() {
    isUnlocked = true;
    Preferences::SetBool(Key(unlockedSuffix), true);
}

void PlayableCharacterData::DeleteData() {
    // The flag in memory and the stored upgrade level stay; the character reads as locked after
    // the next Init.
    Preferences::Delete(Key(unlockedSuffix));
}

void PlayableCharacterData::OnUpgrade() {
    if (!IsFullyMaxedOut()) Preferences::SetInt(Key(upgradeLevelSuffix), ++currentUpgradeLevel);
}

int PlayableCharacterData::GetUpgradeRequirementAmountOfType(ResourceType type) const {
    const UpgradeRequirementInfo line = CostLineOf(upgradeRequirements, type);
    // Level 1 pays the plain amount and each level above it adds one increase: 100 with an
    // increase of 50 costs 200 at level 3.
    return line.RequiredAmount + line.perUpgradeIncrease * (currentUpgradeLevel - 1);
}

Cost PlayableCharacterData::UpgradeRequirementAmountList() const {
    Cost cost;
    for (const auto& line : upgradeRequirements)
        cost.push_back({line.resourceType, GetUpgradeRequirementAmountOfType(line.resourceType)});
    return cost;
}

int PlayableCharacterData::GetCombatPowerForCurrentLevel() const {
    int power = combatPower;
    // The loop runs once even at level 1, so the result is above the plain value there: 1000 / 4.7
    // is cut to 212, giving 1212. Each gain is cut to a whole number before it is added, and the
    // clamp keeps late steps from turning negative.
    for (int step = 0; step < currentUpgradeLevel; ++step) {
        power += static_cast<int>(combatPower / powerStepDivisor * Clamp01(1 - step / powerFadeSteps));
    }
    return power;
}

void CharacterUnlockInfo::Describe(Fields& fields) {
    fields.Required("PlayableCharacterData", playableCharacterData);
    fields.Required("UnlockLevel", UnlockLevel);
}

std::string CharacterUnlockInfo::GetSuffix() const {
    return playableCharacterData ? std::string(EnumName(playableCharacterData->playableCharacterType)) : std::string();
}

void PlayableCharacterUnlockData::Describe(Fields& fields) {
    fields.Required("CharacterUnlockInfoList", CharacterUnlockInfoList);
    // Equal levels pass. The manager looks only at the first locked entry, so a lower level
    // further down would have to wait for the higher one before it.
    fields.Expect(std::ranges::is_sorted(CharacterUnlockInfoList, {}, &CharacterUnlockInfo::UnlockLevel),
                  "CharacterUnlockInfoList", "characters unlock in list order, so their levels must ascend");
}

}  // namespace duskline
