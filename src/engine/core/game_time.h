#pragma once

#include <cstdint>

namespace duskline {

/// The frame clock, in seconds. Scaled time follows the time scale; real time does not.
class Time {
public:
    static float Delta();
    static float RealDelta();
    static float Now();
    static float RealNow();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame. Negative values count as 0.
    static void SetScale(float scale);
    /// Scaled seconds per physics step: always 0.02 times the time scale.
    static float PhysicsStep();
};

}  // namespace duskline
