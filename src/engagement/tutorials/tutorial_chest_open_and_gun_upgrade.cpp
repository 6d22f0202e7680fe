/*
 * Grants the rewards of the first lobby chest and completes the step, and only then opens the
 * chest panel to show them. What follows is presentation: the panel gets the same reward list that
 * went into the inventory, and collecting merely closes the prompt.
 */
#include "engagement/tutorials/tutorial_chest_open_and_gun_upgrade.h"

#include "core/game_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/inventory_manager.h"
#include "engagement/tutorials/ui_lobby_tutorial.h"
#include "lobby/settings/setting_menu.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialChestOpenAndGunUpgrade);

void TutorialChestOpenAndGunUpgrade::Init() {
    LobbyTutorialStep::Init();
    StartRoutine(StartWhenDue());
}

void TutorialChestOpenAndGunUpgrade::StartTutorial() {
    const Ref<GameManager> game = GameManager::Instance;
    const Asset<ChestData> chest = game->chestSystem->GetChestData(chest_index::firstLobbyChest);
    const ResourceList rewards = game->chestSystem->GetRewardInfos(*chest);
    // Granting and completing come before the panel, so leaving the game while the chest is on
    // screen neither loses the rewards nor grants them a second time.
    game->inventoryManager->AddResources(rewards);
    OnTutorialComplete();

    uiLobbyTutorial->Show("Tap anywhere to collect");
    const Ref<UIChestOpenPanel> panel = UILobbyManager::Instance->uIChestOpenPanel;
    panel->Show(chest, rewards);
    panel->OnCollectEvent.Subscribe(this, &TutorialChestOpenAndGunUpgrade::OnCollectButtonClick);
    AfterRealTime(0.5f, [game, panel] {
        // The screen has set itself up by now, and its skip button has yet to fade in.
        panel->ChangeSkipButtonState(false);
        UILobbyManager::Instance->HideHeader();
        game->settingMenu->ToggleSettingsButton(false);
    });
}

void TutorialChestOpenAndGunUpgrade::OnCollectButtonClick() {
    // The lobby's panel is shared, so the handler is removed after one use. Otherwise a later
    // chest opened in it would run this again.
    UILobbyManager::Instance->uIChestOpenPanel->OnCollectEvent.Unsubscribe(
        this, &TutorialChestOpenAndGunUpgrade::OnCollectButtonClick);
    PlaySound(AudioID::UIClick);
    uiLobbyTutorial->Hide();
}

}  // namespace duskline
