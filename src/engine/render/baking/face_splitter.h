#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/models/mesh.h"

namespace duskline {

/// Still scenery takes its baked light at its vertices, so ground paved in slabs a few metres wide shows no shade at
/// the foot of a crate that stands on it. This splits the ground (faces that look up, of shapes that are low for
/// their breadth) into smaller triangles where something stands near, so that the light is found closely where it
/// changes, and leaves it whole elsewhere, and under what covers it.
///
/// What it does depends only on the shapes: the game's merge and the bake split the same draws alike, so that every
/// vertex that the game draws has been baked. Within a shape a split never leaves a corner in the middle of a
/// neighbour's edge, so no crack or seam of light opens between them.
class FaceSplitter {
public:
    /// How finely the ground is split, and beside what.
    struct Grain {
        /// No triangle is split for shade if its longest edge is shorter than this, in metres.
        float finest;
        /// Only what rises at least this high in front of a face, in metres, splits it,
        float rise;
        /// and is no broader than this across the ground,
        float broadest;
        /// and stands within this of it, or within a third of its size if that is less.
        float within;
    };
    /// On Medium and High: beside anything that shades the ground at all, down to a metre and a half.
    static constexpr Grain fine{1.5f, 0.3f, 1e9f, 1.0f};
    /// On Low, whose software drawing pays for every edge across the ground near the eye: only the coarsest ground,
    /// and only close beside what stands about as high as a crate or a cover and is no broader than one, where the
    /// shade stands out from the light of the ground's corners most. A wall's is much the same all along it, which the
    /// corners show.
    static constexpr Grain coarse{4.5f, 0.6f, 3.0f, 0.5f};

    /// The shapes that may shade a face: each piece of these draws that casts a shadow, as it is drawn coarse.
    explicit FaceSplitter(std::span<const MeshDraw> draws, Grain grain = fine);
    /// As the graphics in use draw: coarse on Low, fine otherwise. The bake lights the corners of both.
    static FaceSplitter ForDrawing(std::span<const MeshDraw> draws);

    /// Appends the draw's model at that detail, in the world, with its faces split; one that casts no shadow, such as
    /// the far skyline's ground, stands apart from the fight and is left whole.
    void Append(Mesh& mesh, const MeshDraw& draw, Detail detail) const;
    /// Splits the triangles from `firstTriangle` on, among themselves.
    void Split(Mesh& mesh, std::size_t firstTriangle = 0) const;

private:
    struct Shape {
        Bounds bounds;
    };

    /// Calls `visit` with each shape whose bounds meet these, until it returns true.
    template <class Visit>
    void ForShapesNear(const Bounds& near, const Visit& visit) const;
    /// Splits the triangles from `firstTriangle` on, whose pieces are numbered from `first`; only those of the pieces
    /// marked `large`, if it marks any.
    void SplitPieces(Mesh& mesh, std::size_t firstTriangle, std::uint32_t first, std::span<const char> large) const;
    /// Whether something stands in front of the triangle, which faces `normal`, within `margin` of it, while the
    /// triangle itself can be seen.
    bool Shaded(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, float margin) const;

    Grain grain;
    std::vector<Shape> shapes;
    /// The shapes by cells of the ground, `cell` metres square from `origin`.
    Vec2 origin;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<std::uint32_t>> cells;
    /// The square of the longest edge of each piece of each model met, in the model's own space.
    mutable std::unordered_map<const Mesh*, std::vector<float>> longestEdges;
};

}  // namespace duskline
