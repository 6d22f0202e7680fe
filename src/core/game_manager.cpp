/*
 * Brings the game up and moves it between levels and the lobby. `OnLoaded` publishes the instance
 * and links the managers, `OnCreate` settles the graphics quality, and `OnStart` initializes the
 * managers that hold the player's things before it picks the first screen. Later moves go through
 * `LoadLevel` and `LoadLobby`, which keep a copy of the save and tell listeners before the scene
 * loading starts.
 */
#include "core/game_manager.h"

#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/input_manager.h"
#include "combat/weapons/weapon_bullet_pool.h"
#include "core/combat_power/cp_manager.h"
#include "core/difficulty/difficulty_manager.h"
#include "core/game_constant.h"
#include "core/graphics_quality_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/level/revive_manager.h"
#include "core/loading/scene_loader.h"
#include "core/loading/tips_manager.h"
#include "core/loading/ui_loading_screen.h"
#include "core/money/ad_manager.h"
#include "core/money/currency_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/settings/setting_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/gear/gears_manager.h"
#include "economy/resources/inventory_manager.h"
#include "economy/resources/resource_manager.h"
#include "economy/trials/trial_manager.h"
#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/render/models/model.h"
#include "engine/save/save_store.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/haptics/vibration_manager.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {

REGISTER_COMPONENT(GameManager);

namespace {

// These name stored preferences: under a changed key, the count or date would start afresh for
// existing players.
constexpr char LoginCountKey[] = "dailyloginbonus_logincount_key";
constexpr char lastDateKey[] = "last_day";
constexpr char dateCountKey[] = "day_start_count";
constexpr int targetFrameRate = 60;

}  // namespace

int GameManager::LoginCount() {
    return Preferences::GetInt(LoginCountKey);
}

void GameManager::SetLoginCount(int count) {
    Preferences::SetInt(LoginCountKey, count);
}

int GameManager::DayCount() {
    // The default of -1 lets the first `DayStart` bring the count to 0.
    return Preferences::GetInt(dateCountKey, -1);
}

void GameManager::Describe(Fields& fields) {
    fields.Optional("WayfarerUnlockingLevel", WayfarerUnlockingLevel);
    fields.Optional("StoreUnlockingLevel", StoreUnlockingLevel);
    // Left at its default of 0, this would send even a new player straight to the lobby.
    fields.Required("playingLevelWithoutComingToLobby", playingLevelWithoutComingToLobby);
    fields.Optional("autoLevelComplete", autoLevelComplete);
    fields.Optional("loadLevel", loadLevel);
}

std::vector<std::function<void(GameManager&)>>& GameManager::LinksFromAbove() {
    // Created on first use, because `LINK_TO_GAME_MANAGER` adds to it while static objects of
    // other source files are being initialized, in an order that C++ does not fix between files.
    static std::vector<std::function<void(GameManager&)>> links;
    return links;
}

void GameManager::OnLoaded() {
    // Set here so that creation hooks can already use it. An instance that is already set stays.
    if (!Instance) Instance = this;
    Link(gameConstant, graphicsQualityManager, levelProgressionManager, gameModeManager, difficultyManager);
    Link(commonStuffs, vibrationManager, tipsManager, reviveManager, adManager, currencyManager);
    Link(inputManager, weaponDataManager, weaponBulletPool, playableCharacterManager);
    Link(resourceManager, inventoryManager, consumableManager, gearsManager, chestSystem, chestBoxRewardManager);
    Link(settingManager, cP_Manager, trialManager);
    for (const auto& link : LinksFromAbove()) link(*this);
}

void GameManager::OnCreate() {
    if (!ClaimInstance(Instance)) return;
    Device::SetFrameRate(targetFrameRate);
    Log::SetInfoEnabled(Runtime::Current().Settings().debug);
    graphicsQualityManager->DetermineQuality();
    graphicsQualityManager->ApplyQuality();
}

void GameManager::OnStart() {
    // A second GameManager must not count the launch again or initialize its managers.
    if (Instance != this) return;
    SetLoginCount(LoginCount() + 1);
    StudioHelper::LoadingTimeTrack();
    // These come before the first screen, which asks for the selected character and may load a
    // level straight away.
    playableCharacterManager->Init();
    gearsManager->InItAtGameStart();
    weaponDataManager->Init();
    if (loadLevel) ShowFirstScreen();
    DayStart();
}

void GameManager::ShowFirstScreen() {
    if (!AudioManager::Instance->IsPlaying(AudioID::BGMusic)) PlaySound(AudioID::BGMusic);
    // With a value of 3, a player with 0, 1 or 2 wins goes on without the lobby; from the third
    // win the game opens there.
    if (LevelProgressionManager::IncrementalCurrentLevel() >= playingLevelWithoutComingToLobby) return LoadLobby();

    gameModeManager->CurrentGameMode = GameMode::Normal;
    if (playableCharacterManager->SelectedPlayableCharacterType() == ResourceType::None) {
        LoadInitialCharacterSelectionScene();
    } else {
        LoadLevel();
    }
}

void GameManager::DayStart() {
    const std::string today = FormatDateTime(DeviceClock::Now(), "MM/dd/yyyy");
    // Compares dates as text, so a second start on the same day stops here. Days without a start
    // are not counted: playing on a Monday and then on Thursday gives 0 and 1.
    if (Preferences::GetString(lastDateKey) == today) return;
    Preferences::SetInt(dateCountKey, DayCount() + 1);
    Preferences::SetString(lastDateKey, today);
    StudioHelper::DayStart(AnalyticsText(DayCount()), AnalyticsText(LevelProgressionManager::LevelNumber()));
}

void GameManager::LoadLevel(int index, Callback<> onComplete) {
    CompleteAllTweens();
    LoadGameLevel(index, onComplete);
    // Requested only after the level has begun to load.
    adManager->ShowInterstitialAd(InterstitialPlacement::LevelStart);
}

void GameManager::LoadGameLevel(int index, Callback<> onComplete) {
    // Whatever a level ended with is kept in the copy of the save, and so is what was bought in the lobby.
    Use<SaveStore>().KeepCopy();
    const int level = index < 0 ? levelProgressionManager->GetCurrentLevelIndex() : index;
    SetLevelHint(level);
    // Passes on `index` and not `level`, so listeners get a negative number when the current level
    // was requested.
    OnLoadingGameLevelEvent.Raise(index);
    commonStuffs->OnLoadLevel();
    levelProgressionManager->LoadLevel(level, onComplete);
}

void GameManager::SetLevelHint(int level) {
    // Tips open up with the levels won, but keep to the type of the level that loads.
    const int count = LevelProgressionManager::IncrementalCurrentLevel();
    const std::string tip = tipsManager->GetTipText(count, levelProgressionManager->GetLevelType(level));
    levelProgressionManager->uiLoadingScreen->SetHintText(tip);
}

void GameManager::LoadLobby(Callback<> onSceneLoadComplete) {
    // Kept before listeners are told and the lobby loads, so the copy holds the state that the
    // level ended with.
    Use<SaveStore>().KeepCopy();
    CompleteAllTweens();
    OnLoadingLobbyEvent.Raise();
    commonStuffs->OnLoadLobby();
    levelProgressionManager->LoadLobby(onSceneLoadComplete);
}

// Unlike `LoadLobby`, this keeps no copy of the save and does not call `commonStuffs`.
void GameManager::ReloadLevel() {
    CompleteAllTweens();
    levelProgressionManager->LoadLobby();
}

void GameManager::LoadInitialCharacterSelectionScene() {
    levelProgressionManager->sceneLoader->LoadSceneOnly(TFKSceneLoader::CharacterSelectionScene);
}

void GameManager::LoadNecessaryAssets(Callback<> onComplete) {
    // The guns wait for the characters' callback, and `onComplete` is handed on to the guns, so it
    // marks the end of both steps. It is captured by value because the callback may run after this
    // method has returned.
    playableCharacterManager->UnloadUnusedCharacters(
        {this, [this, onComplete] { weaponDataManager->LoadNecessaryGuns(onComplete); }});
}

void GameManager::UnloadUnusedAssets() {
    // Only what nothing uses any more is released; the parsed content is forgotten as well and has
    // to be parsed again when next needed.
    Use<AssetStore>().ReleaseUnused(typeid(Template));
    Use<AssetStore>().ReleaseUnused(typeid(Model));
    Use<ContentFiles>().ForgetParsed();
}

void GameManager::LoadLevelWithGunUnlock(int level) {
    // The level and the unlock are both in place before the lobby loads.
    levelProgressionManager->SetLevel(level);
    weaponDataManager->weaponUnlockData->ForceUnlockWeapon();
    LoadLobby();
}

void GameManager::IncreamentLevelIndex() {
    // Moves the index only; nothing is loaded until the next `LoadLevel`.
    levelProgressionManager->SetNextLevelIndex();
}

}  // namespace duskline
