#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace duskline {

/// Repeatable chance for looks alone, so that models and effects never touch the game's random stream.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(Scramble(seed)) {}

    static std::uint32_t Scramble(std::uint32_t x) {
        x = (x ^ (x >> 16)) * 0x7feb352dU;
        x = (x ^ (x >> 15)) * 0x846ca68bU;
        return x ^ (x >> 16);
    }

    std::uint32_t Next() { return Scramble(state += 0x9e3779b9U); }
    /// 0 up to 1.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    /// -1 up to 1.
    float Signed() { return 2 * Unit() - 1; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    /// Each coordinate -1 up to 1.
    Vec3 InCube() { return {Signed(), Signed(), Signed()}; }

private:
    std::uint32_t state;
};

/// Smooth noise from 0 to 1 with features about one unit wide, which repeats every `period` units.
float SmoothNoise(float x, float y, int period = 4096);

}  // namespace duskline
