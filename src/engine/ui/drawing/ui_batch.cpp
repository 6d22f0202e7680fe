/*
 * Gathers polygons into one list of vertices and one of indices, and starts a new run wherever the
 * paint changes. Flush uploads both lists once and draws run by run, so polygons appear in the
 * order in which they were added.
 */
#include "engine/ui/drawing/ui_batch.h"

#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/material.h"

namespace duskline {

UiBatch::UiBatch()
    : shader(Asset<Shader>::Find("ui")),
      mesh(sizeof(Vertex), {{VertexAttribute::Type::Float, 4, offsetof(Vertex, position)},
                            {VertexAttribute::Type::Float, 2, offsetof(Vertex, uv)},
                            {VertexAttribute::Type::UnitByte, 4, offsetof(Vertex, color)}}) {}

void UiBatch::Add(const Paint& paint, std::span<const Vertex> polygon) {
    // Cutting may leave fewer than three corners, which cover nothing.
    if (polygon.size() < 3) return;
    if (runs.empty() || runs.back().paint != paint) runs.push_back({paint, indices.size(), 0});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A fan around the first corner, which is why polygons must be convex: a quad whose first
    // vertex is 8 gives 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    runs.back().indexCount = indices.size() - runs.back().firstIndex;
}

void UiBatch::Flush() {
    if (runs.empty()) return;
    mesh.Upload(vertices, indices);
    vertices.clear();
    indices.clear();
    for (const Run& run : std::exchange(runs, {})) {
        Bind(run.paint);
        mesh.Draw(run.firstIndex, run.indexCount);
    }
}

void UiBatch::Bind(const Paint& paint) const {
    SetDrawState(BlendMode::Premultiplied, paint.depth, CullMode::Off);
    if (paint.material) {
        paint.material->Bind().Set("uRectSize", paint.rectSize);
    } else if (paint.page) {
        shader->Bind();
        paint.page->Bind();
    } else {
        shader->Bind("#define PLAIN\n");
    }
}

}  // namespace duskline
