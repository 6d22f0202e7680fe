/*
 * Switches the highlight every quarter second for six steps, the first one hidden, so the blinking
 * takes 1.5 seconds.
 */
#include "economy/chest_screens/reward_motion.h"

namespace duskline {

Routine BlinkHighlight(Ref<Transform> highlight) {
    constexpr int blinks = 3;
    constexpr float halfBlinkSeconds = 0.25f;
    for (int i = 0; i < 2 * blinks; ++i) {
        highlight->SetActive(i % 2 == 1);
        co_await Seconds(halfBlinkSeconds);
    }
    highlight->SetActive(false);
}

}  // namespace duskline
