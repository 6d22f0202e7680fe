#pragma once

#include "engine/math/math.h"

namespace duskline {

/// The cells of "effects/shapes.svg", row by row.
enum class ParticleShape {
    Glow,
    Disc,
    Ring,
    Star,
    Flash,
    Puff,
    Smoke,
    Flame,
    Streak,
    Square,
    Plus,
    Splat,
    Shard,
    Beam,
    Jet,
    Blob
};

/// Its texture coordinates; as in every texture, `min` is the top left corner.
inline Rect ShapeArea(ParticleShape shape) {
    constexpr int perRow = 4;
    const int cell = static_cast<int>(shape);
    return {Vec2(cell % perRow, cell / perRow) / float{perRow}, Vec2(1) / float{perRow}};
}

}  // namespace duskline
