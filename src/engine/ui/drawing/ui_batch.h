#pragma once

#include <span>

#include "engine/content/asset.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_mesh.h"

namespace duskline {

class GpuTexture;
class Shader;
struct Material;

/// Collects convex polygons, and draws those that follow each other with the same paint in one call.
class UiBatch {
public:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
    };

    /// With neither a page nor a material, polygons take their vertices' colour, which is far cheaper in software.
    struct Paint {
        const GpuTexture* page = nullptr;
        const Material* material = nullptr;
        /// For a material.
        Vec2 rectSize;
        DepthMode depth = DepthMode::Off;
        bool operator==(const Paint&) const = default;
    };

    UiBatch();

    void Add(const Paint& paint, std::span<const Vertex> polygon);
    void Flush();

private:
    struct Run {
        Paint paint;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    void Bind(const Paint& paint) const;

    Asset<Shader> shader;
    GpuMesh mesh;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace duskline
