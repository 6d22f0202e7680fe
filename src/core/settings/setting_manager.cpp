/*
 * Links the stored settings, the panel and the systems that obey them. Loading and each change end
 * in `Apply`, which updates the panel's row and then the system concerned. Changes stay in memory
 * until `SaveData` is called.
 */
#include "core/settings/setting_manager.h"

#include "combat/hud/input_manager.h"
#include "core/game_manager.h"
#include "core/settings/settings_panel.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

constexpr char settingDataKey[] = "setting_data";
/// A row's button switches a value above this off, and any other fully on.
constexpr float nearlyOff = 0.1f;

}  // namespace

REGISTER_COMPONENT(SettingManager);

void SettingManager::OnLoaded() {
    // The search starts at the root and includes inactive objects, so a hidden panel is found too.
    panel = GetTransform()->Root()->GetInChildren<SettingsPanel>(Search::IncludeInactive);
    if (!panel) ReportFault("the common scene lacks a settings panel");
}

void SettingManager::OnStart() {
    panel->OnItemValueChange.Subscribe(this, &SettingManager::UpdateValue);
    panel->OnItemButtonClicked.Subscribe(this, &SettingManager::OnItemButtonClicked);
    LoadData();
}

void SettingManager::LoadData() {
    const auto stored = Records::Load<SettingData>(settingDataKey);
    settingData = stored.value_or(SettingData{});
    // Writes the defaults when nothing was stored, so the next load finds a record.
    if (!stored) SaveData();
    using enum SettingItemType;
    for (const SettingItemType type : {HAPTIC, SFX, MUSIC, CONTROL, SENSITIVITY}) Apply(type);
}

void SettingManager::SaveData() const {
    Records::Save(settingDataKey, settingData);
}

void SettingManager::UpdateValue(SettingItemType type, float value) {
    settingData.SetValue(type, value);
    Apply(type);
}

void SettingManager::Apply(SettingItemType type) {
    const Ref<GameManager> game = GameManager::Instance;
    // Shows the value kept, not the one asked for: after a rejected negative value the row gets
    // the old one back.
    panel->SetItemValue(type, settingData.Value(type));
    switch (type) {
        case SettingItemType::MUSIC:
            return AudioManager::Instance->SetVolume(AudioGroup::MUSIC, settingData.MusicValue);
        case SettingItemType::SFX: return AudioManager::Instance->SetVolume(AudioGroup::SFX, settingData.SfxValue);
        case SettingItemType::HAPTIC: return game->vibrationManager->ToggleVibration(settingData.HapticValue);
        case SettingItemType::CONTROL: return OnControlChangeEvent.Raise(settingData.Control);
        case SettingItemType::SENSITIVITY: return game->inputManager->SetSensitivity(settingData.Sensitivity);
        case SettingItemType::NONE: return;
    }
}

void SettingManager::OnItemButtonClicked(SettingItemType type) {
    // A volume of 0.5 goes to 0, while 0.05 counts as off and goes to 1. Switches read as 0 or 1,
    // so they simply flip.
    UpdateValue(type, settingData.Value(type) > nearlyOff ? 0 : 1);
    // Comes after the update, so the event names the new state.
    if (type == SettingItemType::CONTROL)
        StudioHelper::LogEvent(settingData.Control ? "EnabledAutoShoot" : "DisabledAutoShoot", "");
}

}  // namespace duskline
