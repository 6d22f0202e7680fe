/*
 * Holds the operations on a mesh that lives in main memory: packing directions, joining one mesh
 * onto another, measuring and sending it to the graphics device. Append is the heart of it, since
 * whole models are put together by appending placed copies. It keeps four things in step as it
 * grows a mesh: vertices, indices, bone numbers and piece numbers.
 */
#include "engine/render/models/mesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gpu/gpu_mesh.h"

namespace duskline {

PackedDirection::PackedDirection(Vec3 direction) {
    // The longest result is 127 per axis, which fits a signed byte. A direction of no length gives
    // all zeros instead of a division by zero.
    const float scale = 127 / std::max(Length(direction), 1e-20f);
    bytes = {static_cast<std::int8_t>(direction.x * scale), static_cast<std::int8_t>(direction.y * scale),
             static_cast<std::int8_t>(direction.z * scale), 0};
}

Vec3 PackedDirection::Unpacked() const {
    return Vec3{static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2])} / 127.0f;
}

void MeshVertex::Brighten(float factor) {
    for (std::uint8_t& channel : color) {
        channel = static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor + 0.5f, 0.0f, 255.0f));
    }
}

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // Normals are turned by the cross products of the matrix's columns, which keeps them upright
    // on the surface even when the scale differs by axis. PackedDirection brings the length back.
    const Vec3 acrossX = Cross(y, z), acrossY = Cross(z, x), acrossZ = Cross(x, y);
    const bool mirrored = Dot(x, acrossX) < 0;
    const auto turned = [&](PackedDirection packed) {
        const Vec3 n = packed.Unpacked() * (mirrored ? -1.0f : 1.0f);
        return PackedDirection(acrossX * n.x + acrossY * n.y + acrossZ * n.z);
    };
    // Place 0 stays 0, so vertices without a bone remain so; bone k of the other mesh becomes
    // whatever number its name has here.
    std::vector<std::uint8_t> boneNumbers{0};
    for (const std::string& name : other.bones) boneNumbers.push_back(AddBone(name));

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = turned(vertex.normal);
        vertex.hull = turned(vertex.hull);
        vertex.bones = {boneNumbers[vertex.bones[0]], boneNumbers[vertex.bones[1]]};
        vertices.push_back(vertex);
    }
    // Must come before the indices grow: a mesh that had no piece list gets piece 0 for each
    // triangle it already has, so that list and triangles stay aligned.
    pieces.resize(indices.size() / 3, 0);
    for (std::size_t i = 0; i < other.indices.size(); ++i) {
        // Mirroring turns triangles inside out, so the corners of each are read as 2, 1, 0.
        indices.push_back(first + other.indices[mirrored ? i + 2 - 2 * (i % 3) : i]);
    }
    for (std::size_t triangle = 0; triangle < other.indices.size() / 3; ++triangle)
        pieces.push_back(pieceCount + other.PieceOf(triangle));
    pieceCount += other.pieceCount;
}

std::uint8_t Mesh::AddBone(const std::string& name) {
    const auto place = std::ranges::find(bones, name) - bones.begin();
    if (place == std::ssize(bones)) bones.push_back(name);
    return static_cast<std::uint8_t>(place + 1);
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

std::unique_ptr<GpuMesh> Mesh::Upload() const {
    using enum VertexAttribute::Type;
    // Two fields can share one attribute: the four bytes at color take in glow, and those at bones
    // take in secondBoneWeight and shine. The order of members in MeshVertex must therefore stay
    // as it is.
    const std::initializer_list<VertexAttribute> layout{{Float, 3, offsetof(MeshVertex, position)},
                                                        {SignedUnitByte, 4, offsetof(MeshVertex, normal)},
                                                        {UnitByte, 4, offsetof(MeshVertex, color)},
                                                        {Byte, 4, offsetof(MeshVertex, bones)},
                                                        {SignedUnitByte, 4, offsetof(MeshVertex, hull)}};
    auto uploaded = std::make_unique<GpuMesh>(sizeof(MeshVertex), layout);
    uploaded->Upload(vertices, indices);
    return uploaded;
}

}  // namespace duskline
