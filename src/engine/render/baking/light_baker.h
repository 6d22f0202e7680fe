#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/models/mesh.h"

namespace duskline {

/// What the sky and the sun leave on a point, each from 0 (nothing reaches it) to 1 (all of it).
struct BakedSample {
    float sky = 1;
    float sun = 1;

    bool operator==(const BakedSample&) const = default;
};

/// Finds how much of the sky and of the sun reaches points among still triangles, by casting rays through them.
/// The same triangles and sun always give the same light.
class LightBaker {
public:
    /// `toSun` need not be of unit length.
    LightBaker(const Mesh& occluders, Vec3 toSun);

    /// On a surface that faces `normal`.
    BakedSample AtSurface(Vec3 position, Vec3 normal) const;
    /// In the open, as a figure standing there takes it: from the sky above, and from the sun.
    BakedSample InAir(Vec3 position) const;
    std::vector<BakedSample> InAir(std::span<const Vec3> positions) const;
    /// For each vertex of the mesh. A face takes its light from within, not from its corners, so that a corner that is
    /// buried in a wall does not darken the whole face; and a face that is partly in the sun keeps the sun on all its
    /// corners, since a shadow's edge across it is the shadow map's to draw.
    std::vector<BakedSample> OfVertices(const Mesh& mesh) const;

    /// How far a surface's ambient occlusion looks, in metres: what is farther does not darken it.
    static constexpr float reach = 5;

private:
    struct Triangle {
        Vec3 corner;
        Vec3 edgeA;
        Vec3 edgeB;
    };
    struct Node {
        Bounds bounds;
        /// The first child or the first triangle; a leaf has a count.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::uint32_t Build(std::uint32_t first, std::uint32_t count, std::vector<Vec3>& centres);
    enum class Hit { NearestFront, AnyFront, NearestFace };
    /// The distance to the nearest face along the ray that it meets from outside, or `length` when there is none
    /// closer; `AnyFront` stops at the first found. `NearestFace` takes faces met from inside too, and gives their
    /// distance negative.
    template <Hit hit>
    float Trace(Vec3 from, Vec3 direction, float length) const;
    /// Whether the point is inside a shape.
    bool Buried(Vec3 from) const;
    float Sky(Vec3 from, Vec3 normal) const;
    float Sun(Vec3 from) const;

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
    Vec3 toSun;
};

}  // namespace duskline
