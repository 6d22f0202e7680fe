#pragma once

#include "engine/engine.h"

namespace duskline {

enum class SettingItemType { NONE, MUSIC, SFX, HAPTIC, CONTROL, SENSITIVITY };

/// The player's settings, as stored. Volumes and sensitivity run from 0 to 1.
struct SettingData {
    float MusicValue = 0.5f;
    float SfxValue = 0.5f;
    bool HapticValue = false;
    /// Auto-shoot: the gun fires while a finger is down, and the fire button is hidden.
    bool Control = true;
    float Sensitivity = 0;

    void Describe(Fields& fields);
    /// A switch reads as 0 or 1.
    float Value(SettingItemType type) const;
    /// A negative value, or one that is not a number, changes nothing.
    void SetValue(SettingItemType type, float value);
};

}  // namespace duskline
