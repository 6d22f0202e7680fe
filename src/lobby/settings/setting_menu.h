#pragma once

#include "core/settings/settings_panel.h"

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
class SettingMenu final : public Component, public SettingsPanel {
public:
    Event<> OnClickDiscordEvent;
    /// The address of the game's community. The lobby offers it unless it is empty.
    std::string communityLink;

    void Show();
    /// Also stores the settings.
    void Hide();
    void SetItemValue(SettingItemType type, float value) override;
    void ToggleSettingsButton(bool state) override;
    void ToggleHomeButton(bool state) override;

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
