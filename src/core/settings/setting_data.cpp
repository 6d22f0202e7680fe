/*
 * Stores the settings and gives them a common numeric face, so that panel rows can read and write
 * any of them as a float. Fields missing from the stored data keep their defaults.
 */
#include "core/settings/setting_data.h"

namespace duskline {

void SettingData::Describe(Fields& fields) {
    fields.Optional("MusicValue", MusicValue);
    fields.Optional("SfxValue", SfxValue);
    fields.Optional("HapticValue", HapticValue);
    fields.Optional("Control", Control);
    fields.Optional("Sensitivity", Sensitivity);
}

float SettingData::Value(SettingItemType type) const {
    switch (type) {
        case SettingItemType::MUSIC: return MusicValue;
        case SettingItemType::SFX: return SfxValue;
        case SettingItemType::HAPTIC: return HapticValue ? 1 : 0;
        case SettingItemType::CONTROL: return Control ? 1 : 0;
        case SettingItemType::SENSITIVITY: return Sensitivity;
        default: return 0;
    }
}

void SettingData::SetValue(SettingItemType type, float value) {
    // NaN needs its own test, because comparing it with 0 is false and would let it through.
    if (std::isnan(value) || value < 0) return;
    switch (type) {
        case SettingItemType::MUSIC: MusicValue = value; break;
        case SettingItemType::SFX: SfxValue = value; break;
        // Anything above 0 switches on, even 0.05.
        case SettingItemType::HAPTIC: HapticValue = value > 0; break;
        case SettingItemType::CONTROL: Control = value > 0; break;
        case SettingItemType::SENSITIVITY: Sensitivity = value; break;
        case SettingItemType::NONE: break;
    }
}

}  // namespace duskline
