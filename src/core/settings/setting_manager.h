#pragma once

#include "core/settings/setting_data.h"

namespace duskline {

class SettingsPanel;

/// Owns the settings, and applies them to sound, haptics, aiming and the panel's rows.
class SettingManager final : public Component {
public:
    SettingData settingData;
    /// The common scene's panel, which shows the values and takes the player's changes.
    Ref<SettingsPanel> panel;
    /// With the auto-shoot flag, whenever it is applied.
    Event<bool> OnControlChangeEvent;

    /// Whether auto-shoot is on.
    bool GetSelectedControl() const { return settingData.Control; }
    /// Takes the stored settings, or stores the defaults, and applies them all.
    void LoadData();
    void SaveData() const;
    /// Changes and applies one setting; it is stored when the panel closes.
    void UpdateValue(SettingItemType type, float value);

private:
    void OnLoaded() override;
    void OnStart() override;
    void Apply(SettingItemType type);
    void OnItemButtonClicked(SettingItemType type);
};

}  // namespace duskline
