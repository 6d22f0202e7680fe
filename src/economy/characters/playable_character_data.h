#pragma once

#include "core/difficulty/difficulty_level_info.h"
#include "economy/resources/upgrade_requirement_info.h"

namespace duskline {

class Sprite;

/// One playable character: the designer's values, and the player's stored progress with them.
struct PlayableCharacterData {
    /// The largest maximum health in the roster, which scales the lobby's health bar.
    static inline int GLOBAL_MAX_HEALTH = 1000;

    ResourceType playableCharacterType = ResourceType::None;
    bool IsMale = false;
    /// Owned from the start, outside the unlock order.
    bool IsPremium = false;
    Asset<Sprite> Icon;
    AssetReference<Sprite> LoadingScreen;
    /// The avatar.
    AssetReference<Template> assetReference;
    int minHealth = 0;
    int perUpgradeHealthIncrease = 0;
    float endurability = 0;
    float healFactor = 0;
    int maxUpgradeLevel = 1;
    Cost upgradeRequirements;
    int combatPower = 0;

    bool isUnlocked = false;
    /// From 1.
    int currentUpgradeLevel = 1;
    DifficultyLevelInfo difficultyInfo;

    void Describe(Fields& fields);
    /// Reads the stored progress.
    void Init();
    void SetAsUnlocked();
    /// Forgets the stored unlock.
    void DeleteData();
    /// Does nothing at the highest level.
    void OnUpgrade();
    bool IsFullyMaxedOut() const { return currentUpgradeLevel >= maxUpgradeLevel; }

    int GetUpgradeRequirementAmountOfType(ResourceType type) const;
    /// The price of the next upgrade.
    Cost UpgradeRequirementAmountList() const;

    int GetCurrentHealth() const { return HealthAfter(currentUpgradeLevel - 1); }
    int GetNextHealth() const { return HealthAfter(currentUpgradeLevel); }
    /// The end of the lobby's bar: one step beyond the last upgrade.
    int GetMaxHealth() const { return HealthAfter(maxUpgradeLevel); }
    int GetCombatPowerForCurrentLevel() const;

private:
    int HealthAfter(int upgrades) const { return minHealth + perUpgradeHealthIncrease * upgrades; }
    std::string Key(std::string_view suffix) const;
};

struct CharacterUnlockInfo {
    Asset<PlayableCharacterData> playableCharacterData;
    /// The level number from which the character is owned.
    int UnlockLevel = 0;

    void Describe(Fields& fields);
    /// The character's name.
    std::string GetSuffix() const;
};

/// The roster, in the order it unlocks.
struct PlayableCharacterUnlockData {
    std::vector<CharacterUnlockInfo> CharacterUnlockInfoList;

    void Describe(Fields& fields);
};

}  // namespace duskline
