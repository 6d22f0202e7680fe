/*
 * Carries a level from its opening fade to its end. OnStart prepares the interface and input and
 * spawns the player; the spawner then calls OnLevelStart, which after a delay leads to
 * BeginFirstSector. The level ends through OnLevelComplete or OnLevelFail, which share End, or is
 * left through LoadLobby or ReloadLevel. Because much of this runs in delayed callbacks, they
 * check gameState and isLeaving before they act.
 */
#include "core/level/level_manager.h"

#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/input_manager.h"
#include "combat/hud/ui_crosshair.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_megazine.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_shooting_system.h"
#include "combat/player/player_spawner.h"
#include "core/combat_power/cp_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/graphics_quality_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/level/gameplay_timer.h"
#include "core/money/ad_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/settings_panel.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {

REGISTER_COMPONENT(LevelManager);

namespace {

constexpr Color black{0, 0, 0, 1};
constexpr float fadeSeconds = 1.5f;
constexpr float fadeDelay = 0.35f;
constexpr float startDelay = 1.5f;
constexpr float autoCompleteDelay = 1;
constexpr float endScreenDelay = 1.15f;
constexpr float endScreenDelayAfterBoss = 2;
constexpr float reducedMusicVolume = 0.225f;

// Dereferences without a check, so the GameManager must exist before a level starts.
GameManager& Game() {
    return *GameManager::Instance;
}

void ShowCrosshairAndMagazine() {
    UIManager::Instance->uICrosshair->ShowCrossHair();
    UIManager::Instance->uIMegazine->SetActive(true);
}

}  // namespace

void LevelManager::Describe(Fields& fields) {
    fields.Action("ReduceMusicVolumeOnLevelComplete", this, &LevelManager::ReduceMusicVolumeOnLevelComplete);
    fields.Action("ResetMusicVolume", this, &LevelManager::ResetMusicVolume);
}

int LevelManager::levelIndex() const {
    return LevelProgressionManager::IncrementalCurrentLevel();
}

void LevelManager::OnCreate() {
    // An instance that is already registered keeps its place.
    if (!Instance) Instance = this;
}

void LevelManager::OnStart() {
    Game().commonStuffs->FadeOut(black, fadeSeconds, fadeDelay);
    if (Game().gameModeManager->CurrentGameMode == GameMode::Trial) Game().gameModeManager->OnTrialLevelStart();
    Game().settingManager->panel->ToggleHomeButton(true);
    UIManager::Instance->uITargetIndicatorManager->Init();
    Game().inputManager->Init();
    // However the level is left for the lobby, the banner it showed goes with it.
    GameManager::OnLoadingLobbyEvent.Subscribe(this, [this] {
        // Makes the spawn callback and the delayed sector start return early if they arrive after
        // the lobby has begun to load.
        isLeaving = true;
        StudioHelper::ControlBanner(false);
    });
    PlayerSpawner::Instance->SpawnPlayer({this, &LevelManager::OnLevelStart});
}

void LevelManager::OnLevelStart() {
    if (isLeaving) return;
    // A player who has won a level and seen the tutorial gets the controls at once. Otherwise they
    // wait for ShowTutorial, which runs when a zone starts.
    if (levelIndex() != 0 && UIManager::isFirstTutorialShown) {
        Game().inputManager->HasInput = true;
    } else {
        // Subscribed before the first sector is even scheduled, so that the start of its first
        // zone is heard.
        GameFlowManager::OnZoneStartEvent.Subscribe(this, &LevelManager::ShowTutorial);
    }
    After(startDelay, &LevelManager::BeginFirstSector);
    Game().settingManager->panel->ToggleSettingsButton(true);
    SendStartAnalytics();
    // The banner is kept to devices rated High, so the quality must have been determined before
    // the level starts.
    const bool canAffordBanner = Game().graphicsQualityManager->CurrentGraphicsQuality == GraphicsQuality::High;
    if (Game().adManager->IsBannerAdActive() && canAffordBanner) StudioHelper::ControlBanner(true);
}

void LevelManager::BeginFirstSector() {
    // The player may have left during startDelay.
    if (isLeaving) return;
    GameFlowManager::OnLevelStart();
    SectorManager::Instance->StartSector();
    // Goes through OnLevelComplete like a real win, so it does nothing if the level has ended or
    // been left within that second.
    if (Game().autoLevelComplete) AfterRealTime(autoCompleteDelay, [this] { OnLevelComplete(); });
}

void LevelManager::ShowTutorial() {
    if (!IsRunning()) return;
    InputManager& input = *Game().inputManager;
    // Without a selected control the player gets input and no hint, and the tutorial is not marked
    // as shown.
    if (!Game().settingManager->GetSelectedControl()) {
        input.HasInput = true;
        return;
    }
    // The exchange marks the tutorial as shown and tells whether it was before. Once a level has
    // been won, one showing is enough, so the first call to get this far unsubscribes. In the very
    // first level the subscription stays, and each zone start comes here again.
    const bool wasShown = std::exchange(UIManager::isFirstTutorialShown, true);
    if (levelIndex() != 0 && !wasShown)
        GameFlowManager::OnZoneStartEvent.Unsubscribe(this, &LevelManager::ShowTutorial);
    if (input.isPointerDown) return ShowCrosshairAndMagazine();

    input.HasInput = true;
    // The magazine is hidden while the drag hint is up; the callback handed over below brings it
    // back together with the crosshair.
    UIManager::Instance->uIMegazine->SetActive(false);
    UIManager::Instance->uIGameplay->ShowDragTutorial({this, ShowCrosshairAndMagazine});
}

void LevelManager::OnLevelComplete() {
    // The first outcome stands: End moves gameState off GameStart, so a second win, or a loss that
    // follows the win, stops at this check.
    if (!IsRunning()) return;
    StudioHelper::ControlBanner(false);
    // Comes before the level's outcome is passed on, so that code run from there already finds
    // IsRunning false.
    End(GameState::GameComplete);
    if (Game().gameModeManager->CurrentGameMode == GameMode::Normal)
        Game().levelProgressionManager->SetNextLevelIndex();
    GameFlowManager::OnLevelComplete();
    SendFinishAnalytics(true);
}

void LevelManager::OnLevelFail() {
    if (!IsRunning()) return;
    End(GameState::GameFail);
    GameFlowManager::OnLevelFail();
    SendFinishAnalytics(false);
}

void LevelManager::End(GameState outcome) {
    gameState = outcome;
    Game().settingManager->panel->ToggleSettingsButton(false);
    Game().inputManager->ToggleInput(false);
}

void LevelManager::SendStartAnalytics() {
    // Levels are counted from 0 inside the game and from 1 in the analytics: with no level won
    // yet, 1 is sent.
    levelNumber = levelIndex() + 1;
    // With no weapon selected an empty type and level 0 are sent. With one, a stored upgrade level
    // of 0 goes out as 1.
    const Asset<WeaponData> gun = Game().weaponDataManager->GetSelectedWeaponData();
    StudioHelper::AnalyticsLevelStart(levelNumber, GameManager::DayCount(), gun ? EnumName(gun->gunType) : "",
                                      gun ? gun->currentUpgradeLevel + 1 : 0);
}

void LevelManager::SendFinishAnalytics(bool isComplete) const {
    // The number it started with: a campaign win has raised the count meanwhile, a loss or a boss rush has not.
    StudioHelper::AnalyticsLevelComplete(
        isComplete, levelNumber, GameplayTimer::LevelTime(), AnalyticsText(Game().cP_Manager->GetDifficultyType()),
        SectorManager::Instance->GetCurrentSector()->currentZoneIndex, GetTotalHeadShootCount());
}

float LevelManager::GetGameOverUIShowDelay() const {
    // Looks at the zone where the level ended, so a loss in a boss zone waits 2 seconds just as a
    // win does, against 1.15 elsewhere.
    return SectorManager::CurrentZone()->isBossAvailable ? endScreenDelayAfterBoss : endScreenDelay;
}

int LevelManager::GetTotalKillCount() const {
    return PlayerEntity::instance->playerShootingSystem->totalKillCount;
}

int LevelManager::GetTotalHeadShootCount() const {
    return PlayerEntity::instance->playerShootingSystem->totalHeadShootCount;
}

void LevelManager::LoadLobby() {
    // Before the tweens are completed: a bullet that lands then must not end the level.
    isLeaving = true;
    StudioHelper::ControlBanner(false);
    Game().LoadLobby();
}

void LevelManager::ReloadLevel() {
    // Raised before the reload begins, so that a callback which runs during it can no longer win
    // or lose the level.
    isLeaving = true;
    Game().ReloadLevel();
}

void LevelManager::ReduceMusicVolumeOnLevelComplete() {
    AudioManager::Instance->SetVolume(AudioGroup::MUSIC, reducedMusicVolume);
}

void LevelManager::ResetMusicVolume() {
    // Returns to the volume in the player's settings, not to the value from before the reduction,
    // so a change made meanwhile is kept.
    AudioManager::Instance->SetVolume(AudioGroup::MUSIC, Game().settingManager->settingData.MusicValue);
}

}  // namespace duskline
