/*
 * Runs the lobby's home page: the chapter title, the animated level map and the way into a level.
 * OnStart prepares the page once, and the tab's toggle event replays or stops the map animation
 * afterwards. Play goes through the difficulty prompt, which either lets the level load at once or
 * holds on to LoadGameLevel until one of its own Play buttons is pressed.
 */
#include "lobby/home/ui_main_menu.h"

#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "core/map/map_progression_ui.h"
#include "core/progression/level_progression_manager.h"
#include "engine/ui/ui.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/home/difficulty_prompt_menu.h"
#include "lobby/settings/setting_menu.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {

REGISTER_COMPONENT(UIMainMenu);

void UIMainMenu::Describe(Fields& fields) {
    fields.Required("tabWindow", tabWindow);
    fields.Required("mapHolder", mapHolder);
    fields.Required("mapBGRectTransform", mapBGRectTransform);
    fields.Required("playButton", playButton);
    fields.Required("progressionUI", progressionUI);
    fields.Required("levelText", levelText);
    fields.Action("OnClickPlay", this, &UIMainMenu::OnClickPlay);
    fields.Action("OnClickSettingsButton", this, &UIMainMenu::OnClickSettingsButton);
}

void UIMainMenu::OnStart() {
    tabWindow->OnToggleEvent.Subscribe(this, &UIMainMenu::OnToggleView);
    GameFlowManager::OnLobbyLoad();
    AfterRealTime(0, &GameManager::UnloadUnusedAssets);  // Once the scene has done with its files.
    CommonStuffs::Instance->FadeOut({0, 0, 0}, 0.1f);
    // The map gets its progression before AnimateMap is scheduled, since that walks the map's
    // items.
    progressionUI->SetProgression(GameManager::Instance->levelProgressionManager->GetCurrentLevelIndex(),
                                  LevelProgressionManager::IncrementalCurrentLevel());
    Setup();
    AfterRealTime(0.1f, [this] { AnimateMap(); });
    // Music that is already playing carries on instead of starting over.
    if (!AudioManager::Instance->IsPlaying(AudioID::BGMusic)) PlaySound(AudioID::BGMusic);
}

void UIMainMenu::Setup() {
    CheckLevelProgression();
    GameManager::Instance->settingMenu->ToggleHomeButton(false);
    UILobbyManager::Instance->ShowHeader();
}

void UIMainMenu::CheckLevelProgression() {
    // Padded to two digits: chapter 3 reads "CHAPTER - 03" and chapter 12 "CHAPTER - 12".
    levelText->SetText(Format("CHAPTER - {:02}", GameManager::Instance->levelProgressionManager->GetChapterNo()));
}

void UIMainMenu::OnToggleView(bool state) {
    if (!state) {
        for (const Ref<ProgressionItem>& node : progressionUI->items) node->StopAnimating();
        return;
    }
    UILobbyManager::Instance->ShowHeader();
    // A tween still running from an earlier opening is finished first, so it does not compete with
    // the new one. The background then settles from 1.07 to its normal scale over two seconds.
    CompleteTweens(mapBGRectTransform);
    mapBGRectTransform->SetLocalScale(1.07f);
    Tweens().Scale(mapBGRectTransform, 1, 2);
    AnimateMap();
}

void UIMainMenu::AnimateMap() {
    float delay = 0;
    for (const Ref<ProgressionItem>& node : progressionUI->items) {
        CompleteTweens(node->GetTransform());
        // The delay grows before it is used, so the nodes punch in turn at 0.2, 0.4, 0.6 s and so
        // on. AnimateIfSelected is called without that delay.
        Tweens().PunchScale(node, 0.13f, 0.6f, {.vibrato = 3}).Delay(delay += 0.2f);
        node->AnimateIfSelected();
    }
}

void UIMainMenu::OnClickPlay() {
    // The flag is set in LoadGameLevel and not here, so a player who closes the prompt without
    // playing can press Play again, while a press after loading has begun is ignored.
    if (PlayButtonClicked) return;
    const Ref<DifficultyPromptMenu> prompt = UILobbyManager::Instance->uiLobbyCommonCanvas->difficultyPromptMenu;
    // IsDifficulty also stores the selections that Show relies on, so the two calls must stay in
    // this order.
    if (prompt->IsDifficulty()) return prompt->Show({this, &UIMainMenu::LoadGameLevel});
    prompt->Hide();
    LoadGameLevel();
}

void UIMainMenu::LoadGameLevel() {
    PlayButtonClicked = true;
    playButton->SetActive(false);
    PlaySound(AudioID::UIPlayStart);
    // The mode is chosen before LoadLevel, so that it is already in place when loading begins.
    GameManager::Instance->gameModeManager->SetCurrentGameMode(GameMode::Normal);
    UILobbyManager::Instance->HideHeader();
    GameManager::Instance->LoadLevel();
}

void UIMainMenu::OnClickSettingsButton() {
    GameManager::Instance->settingMenu->Show();
}

}  // namespace duskline
