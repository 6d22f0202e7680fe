#pragma once

#include "lobby/settings/setting_data.h"

namespace duskline {

class SettingMenuItem;
class UiButton;
class UiGroup;

struct SettingMenuItemInfo {
    SettingItemType ItemType = SettingItemType::NONE;
    Ref<SettingMenuItem> MenuItem;

    void Describe(Fields& fields);
};

/// The settings panel of the lobby and the levels, and the floating button that opens it in a level.
class SettingMenu final : public Component {
public:
    Event<SettingItemType> OnItemButtonClicked;
    Event<SettingItemType, float> OnItemValueChange;
    /// True when the panel opens, false when it closes.
    Event<bool> OnMenuShowEvent;
    Event<> OnClickHomeEvent;
    Event<> OnClickDiscordEvent;
    /// The address of the game's community. The lobby offers it unless it is empty.
    std::string communityLink;

    void Show();
    /// Also stores the settings.
    void Hide();
    void SetItemValue(SettingItemType type, float value);
    void ToggleSettingsButton(bool state);
    /// True in a level, which offers the way home once the lobby has opened; false in the lobby.
    void ToggleHomeButton(bool state);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnClickHome();
    void OnClickDiscord();
    void OnClickData();
    void OnChangeControl(int controlIndex);

    Ref<UiButton> closeButton;
    Ref<UiButton> settingButton;
    Ref<UiButton> homeButton;
    Ref<UiButton> DiscordButton;
    Ref<UiButton> DataButton;
    Ref<UiGroup> canvasGroup;
    Ref<Transform> holderTransform;
    std::vector<SettingMenuItemInfo> SettingItemInfos;
    std::vector<BoundCall> OnSettingsHide;
};

}  // namespace duskline
