#pragma once

#include <cstdint>
#include <span>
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
    /// The shapes that may shade a face: each piece of these draws that casts a shadow, as it is drawn coarse.
    /// With `splits` false it only appends.
    explicit FaceSplitter(std::span<const MeshDraw> draws, bool splits = true);
    /// As the graphics in use draw: on Low, whose software drawing pays for every edge across the ground, the ground
    /// is left whole. The light of its corners is baked all the same, since a split only adds corners.
    static FaceSplitter ForDrawing(std::span<const MeshDraw> draws);

    /// Appends the draw's model at that detail, in the world, with its faces split; one that casts no shadow, such as
    /// the far skyline's ground, stands apart from the fight and is left whole.
    void Append(Mesh& mesh, const MeshDraw& draw, Detail detail) const;
    /// Splits the triangles from `firstTriangle` on, among themselves.
    void Split(Mesh& mesh, std::size_t firstTriangle = 0) const;

    /// No triangle is split for shade if its longest edge is shorter than this, in metres.
    static constexpr float finest = 1.5f;

private:
    struct Shape {
        Bounds bounds;
    };

    /// Calls `visit` with each shape whose bounds meet these, until it returns true.
    template <class Visit>
    void ForShapesNear(const Bounds& near, const Visit& visit) const;
    /// Whether something stands in front of the triangle, which faces `normal`, within `margin` of it, while the
    /// triangle itself can be seen.
    bool Shaded(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, float margin) const;

    bool splits = true;
    std::vector<Shape> shapes;
    /// The shapes by cells of the ground, `cell` metres square from `origin`.
    Vec2 origin;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<std::uint32_t>> cells;
};

}  // namespace duskline
