/*
 * Connects the HUD's pieces to the game flow. OnLoaded and OnCreate find the child panels and set
 * the shared instance, and OnStart then subscribes to the events that switch the pieces. The level
 * decides over the gameplay panel and crosshair, the zone over the target indicators, and a boss
 * intro also takes the magazine away for its length.
 */
#include "combat/hud/ui_manager.h"

#include "combat/hud/boss_rush_in_game_ui.h"
#include "combat/hud/dpi_manager.h"
#include "combat/hud/ui_boss_health_bar.h"
#include "combat/hud/ui_crosshair.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_megazine.h"
#include "combat/hud/ui_shoot.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/settings/setting_manager.h"
#include "core/settings/settings_panel.h"
#include "economy/consumables/ui_consumable.h"
#include "economy/level_end/ui_game_over.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(UIManager);

void MissionInfo::Describe(Fields& fields) {
    fields.Required("zoneType", zoneType);
    fields.Required("missionText", missionText);
}

void UIManager::Describe(Fields& fields) {
    fields.Required("UIGameplay", uIGameplay);
    fields.Required("UICrosshair", uICrosshair);
    fields.Required("UIMegazine", uIMegazine);
    fields.Required("DamagePointManager", DamagePointManager);
    fields.Required("UITargetIndicatorManager", uITargetIndicatorManager);
    fields.Required("UiBossInfo", UiBossInfo);
    fields.Required("BossRushInGameUi", bossRushInGameUi);
    fields.Required("UIShoot", uIShoot);
    fields.Required("missionInfos", missionInfos);
}

void UIManager::OnLoaded() {
    // These panels may be inactive when the HUD loads, so the search has to include inactive
    // children.
    UiConsumable = GetInChildren<UIConsumable>(Search::IncludeInactive);
    UiGameOver = GetInChildren<UIGameOver>(Search::IncludeInactive);
}

void UIManager::OnCreate() {
    // An instance that is already set is kept.
    if (!Instance) Instance = this;
    // The flag is static and outlives this object, so each new manager has to reset it.
    isFirstTutorialShown = false;
}

void UIManager::OnStart() {
    GameFlowManager::OnLevelStartEvent.Subscribe(this, [this] { ToggleGameplayUI(true); });
    GameFlowManager::OnZoneStartEvent.Subscribe(this, [this] {
        // A zone that starts within 0.3 seconds of the last one's end must cancel the pending
        // hide, or the indicators would vanish just after being shown.
        hidingIndicators.Stop();
        uITargetIndicatorManager->ShowUI();
    });
    GameFlowManager::OnZoneCompleteEvent.Subscribe(
        this, [this] { hidingIndicators = After(0.3f, &UIManager::HideIndicatorUI); });
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, [this] { ToggleGameplayUI(false); });
    GameFlowManager::OnLevelFailEvent.Subscribe(this, [this] {
        // A failed level hides the indicators at once, without the delay used at a zone's end.
        HideIndicatorUI();
        ToggleGameplayUI(false);
    });
    GameFlowManager::OnBossIntroSequenceStartEvent.Subscribe(this, [this] { ToggleForBossIntro(false); });
    GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(this, [this] { ToggleForBossIntro(true); });
    GameManager::Instance->settingManager->panel->OnClickHomeEvent.Subscribe(this, &UIManager::OnClickHome);
    // Indicators stay hidden until the first zone starts.
    HideIndicatorUI();
}

void UIManager::ToggleGameplayUI(bool state) {
    uIGameplay->ToggleUI(state);
    uICrosshair->SetActive(state);
}

void UIManager::ToggleForBossIntro(bool state) {
    ToggleGameplayUI(state);
    uIMegazine->SetActive(state);
}

void UIManager::HideIndicatorUI() {
    uITargetIndicatorManager->HideUI();
}

void UIManager::OnClickHome() {
    // The fight that the pause held must not go on over the way home, while the level is being unloaded.
    if (AudioManager::Instance) AudioManager::Instance->StopGameSounds();
    if (LevelManager::Instance) LevelManager::Instance->LoadLobby();
    PlaySound(AudioID::UIClick);
}

}  // namespace duskline
