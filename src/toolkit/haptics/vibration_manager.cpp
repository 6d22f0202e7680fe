#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

float GameMilliseconds() {
    return Time::Now() * 1000;
}

}  // namespace

REGISTER_COMPONENT(VibrationManager);

void VibrationManager::PlayThrottled(HapticImpact impact) {
    if (!LastVibrationStartedAt || GameMilliseconds() - *LastVibrationStartedAt > DelayBetweenVibration) Play(impact);
}

void VibrationManager::Play(HapticImpact impact) {
    if (!VibrationAllowed) return;
    Device::PlayHaptic(impact);
    LastVibrationStartedAt = GameMilliseconds();
}

}  // namespace duskline
