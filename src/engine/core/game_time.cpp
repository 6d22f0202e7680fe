/*
 * Reads and sets the FrameClock service that Runtime::Step advances, so these calls need a running
 * engine.
 */
#include "engine/core/game_time.h"

#include "engine/core/frame_clock.h"

namespace duskline {

float Time::Delta() {
    return Use<FrameClock>().delta;
}

float Time::RealDelta() {
    return Use<FrameClock>().realDelta;
}

float Time::Now() {
    return static_cast<float>(Use<FrameClock>().now);
}

float Time::RealNow() {
    return static_cast<float>(Use<FrameClock>().realNow);
}

std::int64_t Time::Frame() {
    return Use<FrameClock>().frame;
}

float Time::Scale() {
    return Use<FrameClock>().scale;
}

void Time::SetScale(float scale) {
    // With 0 as the first argument, NaN becomes 0 as well, since its comparison fails.
    Use<FrameClock>().scale = std::max(0.0f, scale);
}

float Time::PhysicsStep() {
    return FrameClock::physicsInterval * Scale();
}

}  // namespace duskline
