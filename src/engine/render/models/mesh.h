#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bounds.h"

namespace duskline {

class GpuMesh;

/// A direction in three signed bytes.
struct PackedDirection {
    PackedDirection() = default;
    /// `direction` need not be of unit length.
    explicit PackedDirection(Vec3 direction);
    Vec3 Unpacked() const;

    std::array<std::int8_t, 4> bytes{};
};

struct MeshVertex {
    Vec3 position;
    PackedDirection normal;
    /// The normal with every crease smoothed over, along which outlines grow.
    PackedDirection hull;
    std::array<std::uint8_t, 3> color{};
    std::uint8_t glow = 0;
    /// 0 for the renderer's own object, else one more than the place in `Mesh::bones`.
    std::array<std::uint8_t, 2> bones{};
    std::uint8_t secondBoneWeight = 0;
    std::uint8_t shine = 0;

    void Brighten(float factor);
};

/// Vertex-coloured triangles, clockwise seen from outside.
struct Mesh {
    static constexpr int maxBones = 40;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::string> bones;
    /// For each triangle, the piece it was built from: one shape of a model, in one place. Empty when the whole mesh
    /// is one piece. A model's pieces are numbered alike at every detail.
    std::vector<std::uint32_t> pieces;
    std::uint32_t pieceCount = 1;

    /// Adds a copy of `other`, which stays right side out under a mirroring matrix. Bones are matched by name.
    void Append(const Mesh& other, const Mat4& matrix);
    /// The number by which vertices refer to a bone, which is added if it is new.
    std::uint8_t AddBone(const std::string& name);

    Bounds Measure() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::uint32_t PieceOf(std::size_t triangle) const { return pieces.empty() ? 0 : pieces[triangle]; }
    std::unique_ptr<GpuMesh> Upload() const;
};

}  // namespace duskline
