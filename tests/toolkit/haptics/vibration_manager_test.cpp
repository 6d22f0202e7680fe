/*
 * Collects the first letter of each impulse that reaches the device, so one string shows which
 * calls were let through and in what order.
 */
#include "toolkit/haptics/vibration_manager.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

using VibrationManagerTest = EngineTest;

TEST_F(VibrationManagerTest, ImpulsesAreThrottledOnGameTimeUnlessForcedAndNeverPlayWhenForbidden) {
    const auto haptics = Spawn<VibrationManager>("VibrationManager: {}");
    std::string felt;
    Device::OnHapticEvent().Subscribe(haptics, [&](HapticImpact impact) { felt += EnumName(impact).front(); });

    haptics->PlayHapticLight();
    RunFor(0.08f);
    haptics->PlayHapticMedium();
    haptics->PlayHapticHeavyForced();
    RunFor(0.08f);
    // Dropped although 0.16 seconds have passed since the first impulse: the forced one, 0.08 ago,
    // restarted the wait. At 0.13 after it the next one plays.
    haptics->PlayHapticLight();
    RunFor(0.05f);
    haptics->PlayHapticMedium();
    EXPECT_EQ(felt, "LHM");

    Time::SetScale(0);
    RunFor(1);
    haptics->PlayHapticLight();
    haptics->ToggleVibration(0);
    haptics->PlayHapticHeavyForced();
    EXPECT_EQ(felt, "LHM");
}

}  // namespace
}  // namespace duskline
