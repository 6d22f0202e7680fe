#pragma once

#include "core/settings/setting_data.h"

namespace duskline {

/// What the settings and the fight ask of the panel that shows the settings, whichever screen draws it: its rows
/// show the values and report the player's changes; a level shows its buttons, pauses while it is open, and leaves
/// when the player asks to go home.
class SettingsPanel {
public:
    virtual ~SettingsPanel() = default;

    Event<SettingItemType> OnItemButtonClicked;
    Event<SettingItemType, float> OnItemValueChange;
    /// True when the panel opens, false when it closes.
    Event<bool> OnMenuShowEvent;
    Event<> OnClickHomeEvent;

    virtual void SetItemValue(SettingItemType type, float value) = 0;
    /// The floating button that opens the panel during a level.
    virtual void ToggleSettingsButton(bool state) = 0;
    /// True in a level, which offers the way home once the lobby has opened; false in the lobby.
    virtual void ToggleHomeButton(bool state) = 0;
};

}  // namespace duskline
