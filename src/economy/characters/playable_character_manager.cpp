/*
 * Keeps the roster and answers which character is selected, which unlocks next and how strong the
 * selected one is. OnCreate builds the list and reads the stored progress; Init comes after it,
 * grants the starters and needs the game manager with its resource and progression managers. The
 * selection lives only in Preferences, as the number of a resource type, and is looked up again on
 * each request. Owning a character is recorded twice, as its unlock flag and as an amount of its
 * resource.
 */
#include "economy/characters/playable_character_manager.h"

#include "core/game_constant.h"
#include "core/game_manager.h"
#include "core/loading/ui_loading_screen.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/resource_manager.h"
#include "toolkit/assets/asset_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(PlayableCharacterManager);

void PlayableCharacterManager::Describe(Fields& fields) {
    fields.Required("unlockData", unlockData);
}

void PlayableCharacterManager::OnCreate() {
    // Starts from zero so that the default of 1000 cannot outdo a weaker roster: maxima of 600 and
    // 900 give 900.
    PlayableCharacterData::GLOBAL_MAX_HEALTH = 0;
    for (const CharacterUnlockInfo& info : unlockData->CharacterUnlockInfoList) {
        const auto& character = allPlayableCharacterData.emplace_back(info.playableCharacterData);
        character->Init();
        PlayableCharacterData::GLOBAL_MAX_HEALTH =
            std::max(PlayableCharacterData::GLOBAL_MAX_HEALTH, character->GetMaxHealth());
    }
}

void PlayableCharacterManager::Init() {
    for (const auto& character : allPlayableCharacterData) {
        const ResourceType type = character->playableCharacterType;
        const bool isStarter = type == ResourceType::Carla || type == ResourceType::David || character->IsPremium;
        // Unlocking also adds one unit of the character's resource, so the check keeps later
        // starts from adding another.
        if (isStarter && !character->isUnlocked) UnlockPlayerCharacter(type);
    }
    ShowLoadingArt();
}

void PlayableCharacterManager::ShowLoadingArt() const {
    // Without a valid selection the loading screen keeps the picture it has.
    if (const auto character = GetSelectedPlayableCharacterData()) {
        GameManager::Instance->levelProgressionManager->uiLoadingScreen->SetLoadingScerenSprite(
            character->LoadingScreen);
    }
}

Asset<PlayableCharacterData> PlayableCharacterManager::GetPlayableCharacterDataOfType(ResourceType type) const {
    const auto* found =
        FindFirst(allPlayableCharacterData, [type](const auto& data) { return data->playableCharacterType == type; });
    // Null when the roster has no such type, None included.
    return found ? *found : nullptr;
}

ResourceType PlayableCharacterManager::SelectedPlayableCharacterType() const {
    const auto stored = static_cast<ResourceType>(Preferences::GetInt(GameConstant::SelectedCharacterKey));
    // The stored number is cast without a check, so one that stands for no character is turned
    // into None here.
    return IsCharacter(stored) ? stored : ResourceType::None;
}

Asset<PlayableCharacterData> PlayableCharacterManager::GetSelectedPlayableCharacterData() const {
    return GetPlayableCharacterDataOfType(SelectedPlayableCharacterType());
}

void PlayableCharacterManager::SetSelectedPlayerCharacter(ResourceType type) {
    // Stored before anything else happens, because the loading art and the combat power both read
    // the selection back from Preferences. A listener called by the events below therefore already
    // sees the new character.
    Preferences::SetInt(GameConstant::SelectedCharacterKey, static_cast<int>(type));
    ShowLoadingArt();
    OnCombatPowerChangeEvent.Raise();
    OnCharacterSelectEvent.Raise(type);
    StudioHelper::AnalyticsLogEvent(DV_Events::EQUIP_WAYFARER, AnalyticsText(type));
}

void PlayableCharacterManager::UnlockPlayerCharacter(ResourceType type) {
    // The type must be in the roster, as the lookup's result is used without a null check.
    GetPlayableCharacterDataOfType(type)->SetAsUnlocked();
    GameManager::Instance->resourceManager->AddResource(type, 1);
}

std::optional<CharacterUnlockInfo> PlayableCharacterManager::GetNextUnlockableCharacterData() const {
    for (const CharacterUnlockInfo& info : unlockData->CharacterUnlockInfoList) {
        // List order decides, so the first locked character is the next one; premium characters
        // are passed over because Init grants them.
        if (!info.playableCharacterData->isUnlocked && !info.playableCharacterData->IsPremium) return info;
    }
    return std::nullopt;
}

ResourceType PlayableCharacterManager::CheckIfCanUnlockNewCharacter() {
    const auto next = GetNextUnlockableCharacterData();
    // Unlocks at most one character for each call, and the unlock level itself is enough. With
    // characters at levels 5 and 8 and the player at level 9, the first call returns the one from
    // 5 and the second the one from 8.
    if (!next || LevelProgressionManager::LevelNumber() < next->UnlockLevel) return ResourceType::None;
    const ResourceType type = next->playableCharacterData->playableCharacterType;
    UnlockPlayerCharacter(type);
    return type;
}

bool PlayableCharacterManager::AllCharacterUnlocked() const {
    // Counts the starters and premium characters too, and is true for an empty roster.
    return std::ranges::all_of(allPlayableCharacterData, [](const auto& character) { return character->isUnlocked; });
}

bool PlayableCharacterManager::ShouldShowAlartForNewCharacterUnlock() const {
    using enum ResourceType;
    // Goes by the resource amounts that unlocking adds to, not by the unlock flags. The starters
    // Carla and David are left out, since they would make it true from the beginning.
    return std::ranges::any_of(std::array{Cynthia, John, Ramos, Sarah, Jason}, [](ResourceType type) {
        return GameManager::Instance->resourceManager->AmountOf(type) > 0;
    });
}

void PlayableCharacterManager::UnlockAllCharacter() {
    using enum ResourceType;
    for (const ResourceType type : {David, Cynthia, John, Ramos, Sarah}) UnlockPlayerCharacter(type);
}

void PlayableCharacterManager::OnUpgrade(ResourceType type) {
    const auto character = GetPlayableCharacterDataOfType(type);
    // Raised before the events, so that a listener asking for the combat power gets the one at the
    // new level.
    character->OnUpgrade();
    OnCombatPowerChangeEvent.Raise();
    OnUpgradeWayfarerEvent.Raise(character);
}

int PlayableCharacterManager::GetCombatPower() const {
    const auto character = GetSelectedPlayableCharacterData();
    // Zero when no valid character is selected.
    return character ? character->GetCombatPowerForCurrentLevel() : 0;
}

void PlayableCharacterManager::LoadPlayerAvatarOfType(ResourceType type, Callback<Asset<Template>> onLoaded) const {
    // For a type outside the roster nothing is loaded and the callback is not run, so a caller
    // must not depend on being called back.
    if (const auto character = GetPlayableCharacterDataOfType(type))
        AssetManager::Instance->LoadAsset(character->assetReference, onLoaded);
}

void PlayableCharacterManager::LoadSelectedPlayerAvatar(Callback<Asset<Template>> onLoaded) const {
    LoadPlayerAvatarOfType(SelectedPlayableCharacterType(), onLoaded);
}

void PlayableCharacterManager::UnloadUnusedCharacters(Callback<> onComplete) const {
    for (const auto& character : allPlayableCharacterData) {
        // Keeps the selected character's avatar; with no valid selection, every avatar in the
        // roster is unloaded.
        if (character->playableCharacterType != SelectedPlayableCharacterType())
            AssetManager::Instance->UnloadAsset(character->assetReference);
    }
    // Called directly, once the loop has gone through the whole roster, even if there was nothing
    // to unload.
    onComplete();
}

}  // namespace duskline
