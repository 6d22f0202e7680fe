/*
 * Wraps a vertex array with one vertex and one index buffer. The constructor records the layout
 * once; uploads replace the contents of both buffers, and draws read them through the vertex
 * array. The counts kept from the last upload tell Draw how much there is and MapVertices how much
 * to lend.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/gpu_context.h"

namespace duskline {
namespace {

using Type = VertexAttribute::Type;

GLenum GlType(Type type) {
    if (type == Type::Float) return GL_FLOAT;
    return type == Type::SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

/// The interface takes offsets into the bound buffer in the shape of pointers.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GpuMesh::GpuMesh(std::size_t vertexSize, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers);
    // Bound before the buffers, because the vertex array records the index buffer and the
    // attributes set while it is current.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        // Unit types are scaled and plain bytes are not: 255 arrives as 1.0 for UnitByte but as
        // 255.0 for Byte.
        const bool unit = attribute.type == Type::UnitByte || attribute.type == Type::SignedUnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, GlType(attribute.type), unit ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The first upload is taken as lasting; a mesh that already has indices is evidently refilled,
    // so it asks for streaming storage.
    const GLenum usage = indexCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Brings this mesh's index buffer with it; without it the indices would land in whichever mesh
    // was bound last.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount = indices.size();
    vertexBytes = vertices.size();
}

std::span<std::byte> GpuMesh::MapVertices() {
    // Mapping a range of no bytes is an error in OpenGL.
    if (vertexBytes == 0) return {};
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    void* mapped =
        glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), GL_MAP_READ_BIT | GL_MAP_WRITE_BIT);
    return mapped ? std::span(static_cast<std::byte*>(mapped), vertexBytes) : std::span<std::byte>();
}

void GpuMesh::UnmapVertices() {
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t count) const {
    // Returns before the counters, so an empty draw is not counted as a call.
    if (count == 0) return;
    glBindVertexArray(layout);
    // The offset is in bytes: starting at index 6 means 24 bytes into the buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++FrameDrawCounts().calls;
    FrameDrawCounts().triangles += static_cast<int>(count / 3);
}

}  // namespace duskline
