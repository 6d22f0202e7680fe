#pragma once

#include "engine/engine.h"

namespace duskline {

class AchievementManager;
class AdManager;
class AlertManager;
class ChestBoxRewardManager;
class ChestSystem;
class CommonStuffs;
class ConsumableManager;
class CP_Manager;
class CurrencyManager;
class DifficultyManager;
class GameConstant;
class GameModeManager;
class GearsManager;
class GraphicsQualityManager;
class InputManager;
class InventoryManager;
class LevelProgressionManager;
class PlayableCharacterManager;
class ResourceManager;
class ReviveManager;
class SettingManager;
class SettingMenu;
class TipsManager;
class TrialManager;
class TutorialManager;
class VibrationManager;
class WeaponBulletPool;
class WeaponDataManager;
struct ProfileInfo;

/// Starts the game, loads levels and the lobby, and is the way to every long-lived manager.
class GameManager final : public Component {
public:
    /// Set, with all its managers, before any creation hook of the common scene runs.
    static inline Ref<GameManager> Instance;
    /// Carries the level index as it was requested.
    static inline Event<int> OnLoadingGameLevelEvent;
    static inline Event<> OnLoadingLobbyEvent;

    /// Launches so far, this one included.
    static int LoginCount();
    static void SetLoginCount(int count);
    /// 0 on the first day of play, and one more on each further day that the game is started.
    static int DayCount();

    /// An index below 0 means the current level. The completion runs once the level's scenes are loaded.
    void LoadLevel(int index = -1, Callback<> onComplete = {});
    void LoadLobby(Callback<> onSceneLoadComplete = {});
    /// Goes back to the lobby without announcing it.
    void ReloadLevel();
    void LoadInitialCharacterSelectionScene();
    /// Releases the characters and guns that the next level does not need, and loads those that it does.
    void LoadNecessaryAssets(Callback<> onComplete);
    /// Frees the templates and models of the levels played so far.
    static void UnloadUnusedAssets();

    // For testers.
    void LoadLevelWithGunUnlock(int level);
    void IncreamentLevelIndex();

    /// Links a reference to a manager above the fight, which the fight never calls. The manager's own source names
    /// it with `LINK_TO_GAME_MANAGER(reference);`, so that GameManager need not know its class.
    template <class Manager>
    static bool LinkFromAbove(Ref<Manager> GameManager::*reference);

    Ref<CommonStuffs> commonStuffs;
    Ref<InputManager> inputManager;
    Ref<CurrencyManager> currencyManager;
    Ref<WeaponDataManager> weaponDataManager;
    Ref<LevelProgressionManager> levelProgressionManager;
    Ref<PlayableCharacterManager> playableCharacterManager;
    Ref<ConsumableManager> consumableManager;
    Ref<GearsManager> gearsManager;
    Ref<SettingManager> settingManager;
    Ref<SettingMenu> settingMenu;
    Ref<VibrationManager> vibrationManager;
    Ref<GameConstant> gameConstant;
    Ref<ResourceManager> resourceManager;
    Ref<InventoryManager> inventoryManager;
    Ref<CP_Manager> cP_Manager;
    Ref<ChestSystem> chestSystem;
    Ref<AlertManager> Alert_Manager;
    Ref<TutorialManager> tutorialManager;
    Ref<AdManager> adManager;
    Ref<DifficultyManager> difficultyManager;
    Ref<TrialManager> trialManager;
    Ref<GameModeManager> gameModeManager;
    Ref<AchievementManager> achievementManager;
    Ref<ChestBoxRewardManager> chestBoxRewardManager;
    Ref<TipsManager> tipsManager;
    Ref<ReviveManager> reviveManager;
    Ref<WeaponBulletPool> weaponBulletPool;
    Ref<GraphicsQualityManager> graphicsQualityManager;

    /// The level numbers, from 1, at which the characters' features and the shop open.
    int WayfarerUnlockingLevel = 6;
    int StoreUnlockingLevel = 15;
    /// Until this many levels are won, one follows another without the lobby.
    int playingLevelWithoutComingToLobby = 0;
    /// A copy of the player's profile; null until the profile is loaded.
    std::shared_ptr<ProfileInfo> MyPlayerInfo;
    /// Makes every level win itself a second after it starts.
    bool autoLevelComplete = false;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;

    /// Points each reference at the one manager of its class in the common scene.
    template <class... Managers>
    void Link(Ref<Managers>&... managers);
    static std::vector<std::function<void(GameManager&)>>& LinksFromAbove();
    void ShowFirstScreen();
    void LoadGameLevel(int index, Callback<> onComplete);
    /// The loading screen's tip for the level at that list index.
    void SetLevelHint(int level);
    void DayStart();

    bool loadLevel = true;
};

template <class... Managers>
void GameManager::Link(Ref<Managers>&... managers) {
    const auto link = [this]<class Manager>(Ref<Manager>& manager) {
        manager = GetTransform()->Root()->template GetInChildren<Manager>(Search::IncludeInactive);
        if (!manager) ReportFault(Format("the common scene lacks a manager: {}", typeid(Manager).name()));
    };
    (link(managers), ...);
}

template <class Manager>
bool GameManager::LinkFromAbove(Ref<Manager> GameManager::*reference) {
    LinksFromAbove().push_back([reference](GameManager& game) { game.Link(game.*reference); });
    return true;
}

}  // namespace duskline

#define LINK_TO_GAME_MANAGER(reference)                     \
    [[maybe_unused]] static const bool linked_##reference = \
        ::duskline::GameManager::LinkFromAbove(&::duskline::GameManager::reference)
