#include "engine/render/drawing/scenery_batch.h"

#include <bit>

#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/models/model.h"
#include "engine/render/property_set.h"

namespace duskline {
namespace {

constexpr std::size_t chunkTriangles = 1800;

struct Triangle {
    Vec3 centre;
    std::array<std::uint32_t, 3> indices;
};

/// Halves the triangles across their longest extent until few enough are left, and appends their indices.
void Split(std::span<Triangle> triangles, std::size_t limit, Mesh& mesh, std::vector<MeshChunk>& chunks) {
    if (triangles.size() <= limit) {
        MeshChunk& chunk = chunks.emplace_back(MeshChunk{mesh.indices.size(), 3 * triangles.size()});
        for (const Triangle& triangle : triangles) {
            for (const std::uint32_t index : triangle.indices) {
                mesh.indices.push_back(index);
                chunk.bounds.Include(mesh.vertices[index].position);
            }
        }
        return;
    }
    Bounds centres;
    for (const Triangle& triangle : triangles) centres.Include(triangle.centre);
    const Vec3 size = centres.Size();
    const int along = size.x > size.z ? 0 : 2;
    const std::size_t half = triangles.size() / 2;
    // Stable, so that faces keep the order they were written in and share their vertices.
    std::ranges::stable_sort(triangles, {},
                             [along](const Triangle& triangle) { return std::floor(triangle.centre[along]); });
    Split(triangles.first(half), limit, mesh, chunks);
    Split(triangles.subspan(half), limit, mesh, chunks);
}

bool CanMerge(const MeshDraw& draw) {
    return draw.isScenery && draw.IsSolid() && !draw.outline && draw.properties->Entries().empty();
}

auto KindOf(const MeshDraw& draw) {
    return std::tuple(draw.material.get(), draw.layer.index, draw.castsShadow);
}

std::size_t FingerprintOf(const std::vector<MeshDraw>& draws) {
    std::size_t hash = 0;
    const auto add = [&hash](std::size_t value) { hash = (hash ^ value) * 0x100000001b3U + 1; };
    for (const MeshDraw& draw : draws) {
        if (!draw.isScenery) continue;
        add(std::hash<const void*>()(draw.model));
        add(std::hash<const void*>()(draw.material.get()));
        add(4 * draw.layer.index + (CanMerge(draw) ? 2 : 0) + (draw.castsShadow ? 1 : 0));
        for (int i = 0; i < 3; ++i) add(std::bit_cast<std::uint32_t>(draw.bounds.min[i] + 2 * draw.bounds.max[i]));
    }
    return hash;
}

}  // namespace

std::vector<MeshChunk> SortIntoChunks(Mesh& mesh, std::size_t triangleLimit) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Triangle& triangle =
            triangles.emplace_back(Triangle{{}, {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]}});
        for (const std::uint32_t index : triangle.indices) triangle.centre += mesh.vertices[index].position / 3.0f;
    }
    mesh.indices.clear();
    std::vector<MeshChunk> chunks;
    Split(triangles, triangleLimit, mesh, chunks);
    return chunks;
}

SceneryBatch::SceneryBatch() = default;

SceneryBatch::~SceneryBatch() = default;

void SceneryBatch::Merge(std::vector<MeshDraw>& draws) {
    const std::size_t now = FingerprintOf(draws);
    const auto mergeable = std::stable_partition(draws.begin(), draws.end(), std::not_fn(CanMerge));
    if (std::exchange(fingerprint, now) != now) Rebuild({mergeable, draws.end()});
    draws.erase(mergeable, draws.end());
    draws.insert(draws.end(), chunks.begin(), chunks.end());
}

void SceneryBatch::Rebuild(std::span<MeshDraw> draws) {
    meshes.clear();
    chunks.clear();
    while (!draws.empty()) {
        const auto kind = KindOf(draws[0]);
        const std::span rest =
            std::ranges::stable_partition(draws, [&](const MeshDraw& draw) { return KindOf(draw) == kind; });
        Mesh mesh;
        for (const MeshDraw& draw : draws.first(draws.size() - rest.size()))
            mesh.Append(draw.model->GetMesh(), draw.matrix);
        const std::vector<MeshChunk> runs = SortIntoChunks(mesh, chunkTriangles);
        meshes.push_back(mesh.Upload());
        for (const MeshChunk& run : runs) {
            chunks.push_back({.material = draws[0].material,
                              .layer = draws[0].layer,
                              .castsShadow = draws[0].castsShadow,
                              .isScenery = true,
                              .bounds = run.bounds,
                              .merged = meshes.back().get(),
                              .firstIndex = run.firstIndex,
                              .indexCount = run.indexCount});
        }
        draws = rest;
    }
}

}  // namespace duskline
