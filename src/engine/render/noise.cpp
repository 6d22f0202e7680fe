/*
 * Blends repeatable random values at the four whole-number corners around a point, easing so that
 * the slope is 0 at cell edges.
 */
#include "engine/render/noise.h"

#include <cmath>

namespace duskline {

float SmoothNoise(float x, float y, int period) {
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    // Adding the period brings negative cells into range: with a period of 8, cell -1 becomes 7.
    const auto wrap = [period](float cell) { return (static_cast<int>(cell) % period + period) % period; };
    const auto corner = [&](float cx, float cy) { return Dice(wrap(cx) * 7919U + wrap(cy) * 104729U).Unit(); };
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto row = [&](float cy) { return std::lerp(corner(left, cy), corner(left + 1, cy), ease(x - left)); };
    return std::lerp(row(bottom), row(bottom + 1), ease(y - bottom));
}

}  // namespace duskline
