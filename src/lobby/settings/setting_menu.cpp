/*
 * Opens and closes the settings panel and passes its input on as events. OnCreate ties rows and
 * buttons to their handlers, and what the rows report goes out again tagged with a
 * SettingItemType. Show has the setting manager load the settings and Hide has it save them, while
 * SetItemValue brings values the other way, into the rows.
 */
#include "lobby/settings/setting_menu.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/settings/setting_manager.h"
#include "engine/platform/device.h"
#include "engine/ui/ui.h"
#include "lobby/settings/setting_menu_item.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(SettingMenu);
LINK_TO_GAME_MANAGER(settingMenu);

void SettingMenuItemInfo::Describe(Fields& fields) {
    fields.Required("ItemType", ItemType);
    fields.Required("MenuItem", MenuItem);
}

void SettingMenu::Describe(Fields& fields) {
    fields.Required("closeButton", closeButton);
    fields.Required("settingButton", settingButton);
    fields.Required("homeButton", homeButton);
    fields.Required("DiscordButton", DiscordButton);
    fields.Optional("communityLink", communityLink);
    // Empty is allowed, as it keeps the Discord button hidden.
    fields.Expect(communityLink.empty() || communityLink.starts_with("https://"), "communityLink",
                  "expected an https address");
    fields.Required("DataButton", DataButton);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("holderTransform", holderTransform);
    fields.Required("SettingItemInfos", SettingItemInfos);
    fields.Optional("OnSettingsHide", OnSettingsHide);
    fields.Action("Hide", this, &SettingMenu::Hide);
    fields.Action("OnChangeControl", this, &SettingMenu::OnChangeControl);
}

void SettingMenu::OnCreate() {
    for (const SettingMenuItemInfo& row : SettingItemInfos) {
        // The row's own events carry no type, so each handler keeps a copy of it to pass on.
        row.MenuItem->OnButtonClicked.Subscribe(this, [this, type = row.ItemType] { OnItemButtonClicked.Raise(type); });
        row.MenuItem->OnValueChanged.Subscribe(
            this, [this, type = row.ItemType](float value) { OnItemValueChange.Raise(type, value); });
    }
    closeButton->SetOnClick(this, &SettingMenu::Hide);
    settingButton->SetOnClick(this, &SettingMenu::Show);
    homeButton->SetOnClick(this, &SettingMenu::OnClickHome);
    DiscordButton->SetOnClick(this, &SettingMenu::OnClickDiscord);
    DataButton->SetOnClick(this, &SettingMenu::OnClickData);
}

void SettingMenu::Show() {
    GameManager::Instance->settingManager->LoadData();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetActive(true);
    canvasGroup->SetBlocksTouches(true);
    // Unscaled tweens keep running while game time is slowed or stopped.
    Tweens().Fade(canvasGroup, 1, 0.3f).Unscaled();
    // A punch caught midway would leave the holder stretched, and the new one would start from
    // that scale.
    CompleteTweens(holderTransform);
    Tweens().PunchScale(holderTransform, 0.15f, 0.3f, {.vibrato = 3}).Unscaled();
    OnMenuShowEvent.Raise(true);
    StudioHelper::AnalyticsLogEvent(DV_Events::SETTINGS_BUTTON_CLICK, "");
}

void SettingMenu::Hide() {
    GameManager::Instance->settingManager->SaveData();
    // Closing within 0.3 s of opening finds the fade still running, and it would raise the alpha
    // again.
    KillTweens(canvasGroup);
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksTouches(false);
    canvasGroup->SetActive(false);
    OnMenuShowEvent.Raise(false);
    for (const BoundCall& call : OnSettingsHide) call();
}

void SettingMenu::SetItemValue(SettingItemType type, float value) {
    // Takes the first row of that type; a type with no row is ignored.
    const auto row = std::ranges::find(SettingItemInfos, type, &SettingMenuItemInfo::ItemType);
    if (row != SettingItemInfos.end()) row->MenuItem->SetValue(value);
}

void SettingMenu::ToggleSettingsButton(bool state) {
    settingButton->SetActive(state);
}

// Home never shows together with the other two. With a threshold of 3, true shows Home from level
// 3 on and none of the three at level 2; false hides Home and shows Data, plus Discord if there is
// a link.
void SettingMenu::ToggleHomeButton(bool state) {
    const bool hasLobby =
        LevelProgressionManager::IncrementalCurrentLevel() >= GameManager::Instance->playingLevelWithoutComingToLobby;
    homeButton->SetActive(state && hasLobby);
    DiscordButton->SetActive(!state && !communityLink.empty());
    DataButton->SetActive(!state);
}

void SettingMenu::OnClickHome() {
    // Comes first, so that the save is requested and the panel closed before listeners react.
    Hide();
    OnClickHomeEvent.Raise();
    StudioHelper::AnalyticsLogEvent(DV_Events::HOME_BUTTON_CLICK, "");
}

void SettingMenu::OnClickDiscord() {
    StudioHelper::AnalyticsLogEvent(DV_Events::DISCORD_BUTTON_CLICK, "");
    Device::OpenLink(communityLink);
    OnClickDiscordEvent.Raise();
}

void SettingMenu::OnClickData() {
    StudioHelper::OnClickYourData.Raise();
}

void SettingMenu::OnChangeControl(int controlIndex) {
    // The index goes out as the value of CONTROL, through the same event as the rows' values.
    OnItemValueChange.Raise(SettingItemType::CONTROL, controlIndex);
}

}  // namespace duskline
