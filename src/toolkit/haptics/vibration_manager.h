#pragma once

#include "engine/engine.h"
#include "engine/platform/device.h"

namespace duskline {

/// Haptic impulses, while the player allows them: at most one per 100 ms of game time unless forced.
class VibrationManager final : public Component {
public:
    void ToggleVibration(bool allowed) { VibrationAllowed = allowed; }
    void ToggleVibration(int allowed) { VibrationAllowed = allowed != 0; }
    bool IsVibrationOn() const { return VibrationAllowed; }

    void PlayHapticLight() { PlayThrottled(HapticImpact::Light); }
    void PlayHapticMedium() { PlayThrottled(HapticImpact::Medium); }
    void PlayHapticHeavy() { PlayThrottled(HapticImpact::Heavy); }
    void PlayHapticLightForced() { Play(HapticImpact::Light); }
    void PlayHapticMediumForced() { Play(HapticImpact::Medium); }
    void PlayHapticHeavyForced() { Play(HapticImpact::Heavy); }

private:
    void PlayThrottled(HapticImpact impact);
    void Play(HapticImpact impact);

    /// Milliseconds, like the game time of the last impulse.
    static constexpr float DelayBetweenVibration = 100;
    std::optional<float> LastVibrationStartedAt;
    bool VibrationAllowed = true;
};

}  // namespace duskline
