#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace duskline {

/// One input of a vertex shader. Its `layout(location)` is its place in the list.
struct VertexAttribute {
    /// `UnitByte` reads as 0 to 1, `SignedUnitByte` as -1 to 1, `Byte` as 0 to 255.
    enum class Type { Float, UnitByte, SignedUnitByte, Byte };
    Type type;
    int count;
    std::size_t offset;
};

/// Indexed triangles on the graphics device. May be filled anew every frame.
class GpuMesh {
public:
    GpuMesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    template <class Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Lets `change` alter, in place, the vertices last uploaded, each of type `Vertex`. False, and nothing changed,
    /// when there are none or the device cannot lend them.
    template <class Vertex, class Change>
    bool ChangeVertices(const Change& change) {
        const std::span<std::byte> bytes = MapVertices();
        if (bytes.empty()) return false;
        change(std::span(reinterpret_cast<Vertex*>(bytes.data()), bytes.size() / sizeof(Vertex)));
        UnmapVertices();
        return true;
    }

    /// Draws with the program in use, and counts towards the frame's figures.
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    /// Empty when there are none, or the device cannot lend them.
    std::span<std::byte> MapVertices();
    void UnmapVertices();

    unsigned layout = 0;
    unsigned buffers[2] = {};
    std::size_t indexCount = 0;
    std::size_t vertexBytes = 0;
};

}  // namespace duskline
