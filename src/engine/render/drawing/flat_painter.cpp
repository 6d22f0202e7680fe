/*
 * Paints a list's flat triangles in one upload and as few draw calls as their order permits. The
 * runs are sorted first and their indices copied out in that order, while the vertices stay where
 * the list put them. The list's own runs are left reordered.
 */
#include "engine/render/drawing/flat_painter.h"

#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/picture.h"
#include "engine/render/shader.h"

namespace duskline {
namespace {

constexpr int shapesSide = 512;

/// Sorts the runs, fills `indices` in that order, and gives the runs that are left once like neighbours are joined.
std::vector<FlatRun> Sorted(DrawList& list, std::vector<std::uint32_t>& indices) {
    // Lower orders come first, and within an order the greatest depth, so that nearer triangles
    // blend over farther ones. Being stable, the sort keeps runs that tie in the order they were
    // added.
    std::ranges::stable_sort(list.flatRuns, {}, [](const FlatRun& run) { return std::pair(run.order, -run.depth); });
    std::vector<FlatRun> joined;
    for (const FlatRun& run : list.flatRuns) {
        // Only neighbours join, as anything more would break the sorted order: textures A, A, B, A
        // with 6 indices each become three draws, of 12, 6 and 6.
        if (joined.empty() || joined.back().texture != run.texture || joined.back().onTop != run.onTop) {
            joined.push_back({.texture = run.texture, .onTop = run.onTop, .firstIndex = indices.size()});
        }
        joined.back().indexCount += run.indexCount;
        std::ranges::copy(std::span(list.flatIndices).subspan(run.firstIndex, run.indexCount),
                          std::back_inserter(indices));
    }
    return joined;
}

}  // namespace

FlatPainter::FlatPainter()
    : shapes(Picture::FromSvg(Use<ContentFiles>().Read("effects/shapes.svg").value_or(""), shapesSide, shapesSide)),
      mesh(sizeof(FlatVertex), {{VertexAttribute::Type::Float, 3, offsetof(FlatVertex, position)},
                                {VertexAttribute::Type::Float, 2, offsetof(FlatVertex, uv)},
                                {VertexAttribute::Type::UnitByte, 4, offsetof(FlatVertex, ink)}}) {
    shapes.BuildMipmaps();
}

void FlatPainter::Paint(DrawList& list, const Lighting& lighting, DepthMode depth) {
    if (list.flatRuns.empty()) return;
    std::vector<std::uint32_t> indices;
    const std::vector<FlatRun> runs = Sorted(list, indices);
    mesh.Upload(list.flatVertices, indices);
    lighting.ApplyTo(Asset<Shader>::Find("flat")->Bind(), list.view);
    for (const FlatRun& run : runs) {
        (run.texture ? *run.texture : shapes).Bind();
        // Premultiplied ink lets covering and glowing triangles share one blend mode, and so one
        // draw.
        SetDrawState(BlendMode::Premultiplied, run.onTop ? DepthMode::Off : depth, CullMode::Off);
        mesh.Draw(run.firstIndex, run.indexCount);
    }
}

}  // namespace duskline
