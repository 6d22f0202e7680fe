/*
 * Darkens vertex colours once, when a mesh is built, so that creases and the feet of walls look
 * shaded without any lighting work later. DarkenCreases first marks the cells of a coarse grid
 * that the surface passes through, then feels its way out from each vertex to see how soon it
 * meets a marked cell. DarkenNearGround needs no grid, just height and normal. Both scale the
 * colour already there, so running them twice on the same vertices darkens twice, and both leave
 * glowing vertices alone.
 */
#include "engine/render/models/darkening.h"

#include <algorithm>
#include <cmath>

namespace duskline {
namespace {

/// Which cells of a coarse grid over a mesh its surface passes through.
class SurfaceGrid {
public:
    explicit SurfaceGrid(const Mesh& mesh) : bounds(mesh.Measure()), filled(std::size_t{side} * side * side) {
        const Vec3 size = bounds.Size();
        // The longest side spans 55 cells, so with the half cell added in IndexOf the lowest point
        // lands at 0.5 and the highest at 55.5, both inside the 56. The 1e-4 keeps the cell size
        // above zero for a flat or tiny mesh.
        cell = std::max({size.x, size.y, size.z, 1e-4f}) / (side - 1);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            Fill(corner(0), corner(1) - corner(0), corner(2) - corner(0));
        }
    }

    /// The share of the directions around `normal` in which something is near, 0 to 1.
    float Enclosure(Vec3 position, Vec3 normal) const {
        const Vec3 u = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
        const Vec3 v = Cross(normal, u);
        // Starting 1.2 cells out keeps the surface from being blocked by the cells it fills
        // itself.
        const Vec3 start = position + normal * (cell * 1.2f);
        float blocked = 0;
        for (const Vec3& lean : {Vec3{}, u, -u, v, -v}) blocked += Blocked(start, (normal * 0.7f + lean * 0.7f) * cell);
        // Five directions are felt: straight out and four leaning 45 degrees. Blocked hits worth
        // 3.5 in all already count as fully enclosed.
        return std::min(blocked / 3.5f, 1.0f);
    }

private:
    static constexpr int side = 56;

    float Blocked(Vec3 start, Vec3 step) const {
        for (int i = 1; i <= 4; ++i) {
            const int index = IndexOf(start + step * static_cast<float>(i));
            // A nearer hit weighs more: 1, 0.85, 0.7 and 0.55 for the first to fourth step.
            if (index >= 0 && filled[index]) return 1.15f - 0.15f * static_cast<float>(i);
        }
        return 0;
    }

    void Fill(Vec3 corner, Vec3 a, Vec3 b) {
        // Steps are no longer than a cell, and the 0.01 makes at least one of them, so an edge of
        // no length does not divide by zero.
        const float stepsA = std::ceil(Length(a) / cell + 0.01f), stepsB = std::ceil(Length(b) / cell + 0.01f);
        for (int i = 0; i <= static_cast<int>(stepsA); ++i) {
            const float s = static_cast<float>(i) / stepsA;
            for (int k = 0; k <= static_cast<int>(stepsB * (1 - s)); ++k) {
                const int index = IndexOf(corner + a * s + b * (static_cast<float>(k) / stepsB));
                if (index >= 0) filled[index] = true;
            }
        }
    }

    /// Negative outside the grid.
    int IndexOf(Vec3 position) const {
        const Vec3 p = (position - bounds.min) / cell + Vec3{0.5f, 0.5f, 0.5f};
        if (std::min({p.x, p.y, p.z}) < 0 || std::max({p.x, p.y, p.z}) >= side) return -1;
        return (static_cast<int>(p.x) * side + static_cast<int>(p.y)) * side + static_cast<int>(p.z);
    }

    Bounds bounds;
    float cell = 1;
    std::vector<bool> filled;
};

/// For each vertex, the middle of the triangles that use it.
std::vector<Vec3> FaceMiddles(const Mesh& mesh) {
    std::vector<Vec4> sums(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corners = std::span(mesh.indices).subspan(i, 3);
        Vec4 sum;
        for (const std::uint32_t index : corners) sum += Vec4(mesh.vertices[index].position, 1);
        for (const std::uint32_t index : corners) sums[index] += sum;
    }
    std::vector<Vec3> middles;
    // w counts the corners added, 3 for each triangle, and is 0 for a vertex no triangle uses.
    for (const Vec4& sum : sums) middles.push_back(Vec3(sum) / std::max(sum.w, 1.0f));
    return middles;
}

}  // namespace

void DarkenCreases(Mesh& mesh, std::size_t count, float strength) {
    if (strength <= 0 || count == 0) return;
    const SurfaceGrid grid(mesh);
    const std::vector<Vec3> middles = FaceMiddles(mesh);
    for (std::size_t i = 0; i < count; ++i) {
        MeshVertex& vertex = mesh.vertices[i];
        const auto enclosure = [&](Vec3 at) { return grid.Enclosure(at, vertex.normal.Unpacked()); };
        // A corner's colour spreads over its faces, so a buried corner must not darken a face that lies open.
        const float inward = enclosure(Mix(vertex.position, middles[i], 0.7f));
        if (vertex.glow == 0) vertex.Brighten(1 - strength * Mix(inward, enclosure(vertex.position), 0.35f));
    }
}

void DarkenNearGround(std::span<MeshVertex> vertices, float height, float strength) {
    for (MeshVertex& vertex : vertices) {
        const float low = 1 - std::clamp(vertex.position.y / height, 0.0f, 1.0f);
        // A normal that points down counts as a wall, while one that points straight up gives 0
        // and is spared.
        const float upright = 1 - std::max(vertex.normal.Unpacked().y, 0.0f);
        if (vertex.glow == 0) vertex.Brighten(1 - strength * low * upright);
    }
}

}  // namespace duskline
