#pragma once

#include <map>
#include <vector>

#include "engine/math/math.h"

namespace duskline {

/// A smooth path through keys at phases from 0 to 1. It never overshoots, so between two equal keys it holds still.
class Spline {
public:
    using Keys = std::map<float, Vec3>;

    /// Takes at least one key. A looping spline runs on from its last key to its first; any other eases at both ends.
    Spline(const Keys& keys, bool loop, bool linear = false);

    Vec3 At(float phase) const;

private:
    struct Knot {
        float phase;
        Vec3 value;
        Vec3 slope;
    };

    static Vec3 SlopeThrough(const Knot& before, const Knot& knot, const Knot& after);
    void CloseLoop();

    std::vector<Knot> knots;
    bool linear;
};

/// The cubic from one value to another, with those slopes per unit of t.
inline Vec3 Hermite(Vec3 from, Vec3 fromSlope, Vec3 to, Vec3 toSlope, float t) {
    const float rest = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * rest - toSlope * t) * (t * rest);
}

}  // namespace duskline
