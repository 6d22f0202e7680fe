#pragma once

#include "core/combat_power/i_combat_power_calculator.h"
#include "economy/characters/playable_character_data.h"

namespace duskline {

/// The roster of playable characters: who is owned, who is selected, and their upgrades and avatars.
class PlayableCharacterManager final : public Component, public ICombatPowerCalculator {
public:
    /// Character upgrades that an ad may still pay for in this run of the game.
    int RV_Count = 1;
    Event<Asset<PlayableCharacterData>> OnUpgradeWayfarerEvent;
    Event<ResourceType> OnCharacterSelectEvent;

    /// Grants the starting characters; the store must have loaded.
    void Init();

    const std::vector<Asset<PlayableCharacterData>>& AllPlayableCharacterData() const {
        return allPlayableCharacterData;
    }
    const PlayableCharacterUnlockData& GetUnlockData() const { return *unlockData; }
    /// Empty for a kind that is no character.
    Asset<PlayableCharacterData> GetPlayableCharacterDataOfType(ResourceType type) const;

    /// None until the player has chosen.
    ResourceType SelectedPlayableCharacterType() const;
    Asset<PlayableCharacterData> GetSelectedPlayableCharacterData() const;
    void SetSelectedPlayerCharacter(ResourceType type);

    /// Also puts one unit of the kind in the store, as a marker that the lobby takes back once it has shown the news.
    void UnlockPlayerCharacter(ResourceType type);
    /// Unlocks the next character if its level is reached, and names it; else None.
    ResourceType CheckIfCanUnlockNewCharacter();
    std::optional<CharacterUnlockInfo> GetNextUnlockableCharacterData() const;
    bool AllCharacterUnlocked() const;
    bool ShouldShowAlartForNewCharacterUnlock() const;
    /// For debugging.
    void UnlockAllCharacter();

    /// The caller pays.
    void OnUpgrade(ResourceType type);
    int GetCombatPower() const override;
    int GetPlayerBaseCp(ResourceType type) const { return GetPlayableCharacterDataOfType(type)->combatPower; }
    int GetPlayerCurrentHealth(ResourceType type) const {
        return GetPlayableCharacterDataOfType(type)->GetCurrentHealth();
    }
    float GetPlayerEndurability(ResourceType type) const { return GetPlayableCharacterDataOfType(type)->endurability; }
    float GetPlayerHealFactor(ResourceType type) const { return GetPlayableCharacterDataOfType(type)->healFactor; }

    /// Never calls back for a kind that is no character.
    void LoadPlayerAvatarOfType(ResourceType type, Callback<Asset<Template>> onLoaded) const;
    void LoadSelectedPlayerAvatar(Callback<Asset<Template>> onLoaded) const;
    /// Releases every avatar but the selected one.
    void UnloadUnusedCharacters(Callback<> onComplete) const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowLoadingArt() const;

    Asset<PlayableCharacterUnlockData> unlockData;
    std::vector<Asset<PlayableCharacterData>> allPlayableCharacterData;
};

}  // namespace duskline
