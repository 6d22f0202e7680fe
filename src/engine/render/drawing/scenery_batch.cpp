#include "engine/render/drawing/scenery_batch.h"

#include <bit>

#include "engine/render/baked_light.h"
#include "engine/render/baking/face_splitter.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/graphics.h"
#include "engine/render/models/model.h"
#include "engine/render/property_set.h"

namespace duskline {
namespace {

constexpr std::size_t chunkTriangles = 1800;

struct Triangle {
    Vec3 centre;
    std::size_t weight = 1;
    /// Its place in the full mesh.
    std::size_t index = 0;
};

struct Piece {
    Vec3 centre;
    std::size_t weight = 0;
    std::vector<std::size_t> full;
    std::vector<std::size_t> coarse;
};

std::array<std::uint32_t, 3> Corners(const Mesh& mesh, std::size_t triangle) {
    return {mesh.indices[3 * triangle], mesh.indices[3 * triangle + 1], mesh.indices[3 * triangle + 2]};
}

Vec3 CentreOf(const Mesh& mesh, std::size_t triangle) {
    Vec3 centre{};
    for (const std::uint32_t index : Corners(mesh, triangle)) centre += mesh.vertices[index].position / 3.0f;
    return centre;
}

/// Halves the items across their longest extent until each share weighs little enough, and hands each share on.
template <class Item, class Emit>
void Split(std::span<Item> items, std::size_t limit, const Emit& emit) {
    std::size_t total = 0;
    for (const Item& item : items) total += item.weight;
    if (total <= limit || items.size() < 2) {
        emit(items);
        return;
    }
    Bounds centres;
    for (const Item& item : items) centres.Include(item.centre);
    const Vec3 size = centres.Size();
    const int along = size.x > size.z ? 0 : 2;
    // Stable, so that faces keep the order they were written in and share their vertices.
    std::ranges::stable_sort(items, {}, [along](const Item& item) { return std::floor(item.centre[along]); });
    std::size_t half = 0;
    for (std::size_t weight = 0; half + 1 < items.size() && 2 * weight < total; ++half) weight += items[half].weight;
    half = std::max<std::size_t>(half, 1);
    Split(items.first(half), limit, emit);
    Split(items.subspan(half), limit, emit);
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

bool CanMerge(const MeshDraw& draw) {
    return draw.isScenery && draw.IsSolid() && !draw.outline && draw.properties->Entries().empty();
}

std::vector<MeshChunk> SortIntoChunks(const Mesh& full, const Mesh& coarse, std::size_t triangleLimit, Mesh& merged) {
    const bool matched = coarse.pieceCount == full.pieceCount;
    const Mesh& other = matched ? coarse : full;
    merged.vertices = full.vertices;
    merged.indices.clear();
    // The coarse vertices follow, but only those that a coarse run uses: a piece alike at both details draws its full
    // ones at either.
    constexpr std::uint32_t unused = ~std::uint32_t{0};
    std::vector<std::uint32_t> coarsePlace(other.vertices.size(), unused);
    const auto placeOfCoarse = [&](std::uint32_t index) {
        if (coarsePlace[index] == unused) {
            coarsePlace[index] = static_cast<std::uint32_t>(merged.vertices.size());
            merged.vertices.push_back(other.vertices[index]);
        }
        return coarsePlace[index];
    };

    std::vector<Piece> pieces(full.pieceCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(full.TriangleCount()); ++i) {
        Piece& piece = pieces[full.PieceOf(i)];
        piece.full.push_back(i);
        piece.centre += CentreOf(full, i);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(other.TriangleCount()); ++i)
        pieces[other.PieceOf(i)].coarse.push_back(i);

    // A piece with as many triangles at both details looks alike at both, and may be split anywhere.
    std::vector<Triangle> alike;
    std::vector<Piece> differing;
    for (Piece& piece : pieces) {
        if (piece.full.size() == piece.coarse.size()) {
            for (const std::size_t i : piece.full) alike.push_back({CentreOf(full, i), 1, i});
        } else {
            piece.weight = piece.full.size();
            piece.centre /= static_cast<float>(std::max<std::size_t>(piece.weight, 1));
            differing.push_back(std::move(piece));
        }
    }

    std::vector<MeshChunk> chunks;
    const auto add = [&](const Mesh& mesh, std::size_t triangle, bool isCoarse, MeshChunk& chunk) {
        for (const std::uint32_t index : Corners(mesh, triangle)) {
            merged.indices.push_back(isCoarse ? placeOfCoarse(index) : index);
            chunk.bounds.Include(mesh.vertices[index].position);
        }
    };
    Split(std::span(alike), triangleLimit, [&](std::span<Triangle> triangles) {
        MeshChunk& chunk = chunks.emplace_back(MeshChunk{{merged.indices.size(), 3 * triangles.size()}});
        chunk.coarse = chunk.full;
        for (const Triangle& triangle : triangles) add(full, triangle.index, false, chunk);
    });
    Split(std::span(differing), triangleLimit, [&](std::span<Piece> share) {
        MeshChunk& chunk = chunks.emplace_back();
        chunk.full.first = merged.indices.size();
        for (const Piece& piece : share) {
            for (const std::size_t i : piece.full) add(full, i, false, chunk);
        }
        chunk.coarse.first = merged.indices.size();
        chunk.full.count = chunk.coarse.first - chunk.full.first;
        for (const Piece& piece : share) {
            for (const std::size_t i : piece.coarse) add(other, i, true, chunk);
        }
        chunk.coarse.count = merged.indices.size() - chunk.coarse.first;
    });
    return chunks;
}

SceneryBatch::SceneryBatch() = default;

SceneryBatch::~SceneryBatch() = default;

void SceneryBatch::Merge(DrawList& list) {
    std::vector<MeshDraw>& draws = list.meshes;
    const std::size_t now = FingerprintOf(draws);
    const auto mergeable = std::stable_partition(draws.begin(), draws.end(), std::not_fn(CanMerge));
    const std::uint64_t light = Use<BakedLight>().Generation();
    const bool lightChanged = std::exchange(lightGeneration, light) != light;
    // The light maps come into force soon after a level starts, once its scenery is merged: the merged vertices take
    // their light where they lie, without merging again.
    if (std::exchange(fingerprint, now) != now || (lightChanged && !Relight())) Rebuild({mergeable, draws.end()});
    // The merged vertices hold their light now; it is read again if they must be lit anew.
    Use<BakedLight>().LetGoOfVertexLight();
    draws.erase(mergeable, draws.end());
    // On Low it is coarse however near: its bevels would otherwise appear a few metres away, in plain view, as the
    // player runs up to a cover.
    const bool isAlwaysCoarse = Use<Graphics>().preset == RenderPreset::Low;
    for (const MeshDraw& chunk : chunks) {
        MeshDraw& draw = draws.emplace_back(chunk);
        // Scenery is made of plain forms, which lose little more at the far detail.
        draw.detail = isAlwaysCoarse ? Detail::Coarse : std::min(list.DetailFor(draw.bounds), Detail::Coarse);
    }
}

bool SceneryBatch::Relight() {
    BakedLight& light = Use<BakedLight>();
    return std::ranges::all_of(meshes, [&light](const std::unique_ptr<GpuMesh>& mesh) {
        return mesh->ChangeVertices<MeshVertex>(
            [&light](std::span<MeshVertex> vertices) { light.LightVertices(vertices); });
    });
}

void SceneryBatch::Rebuild(std::span<MeshDraw> draws) {
    ++merges;
    meshes.clear();
    chunks.clear();
    const FaceSplitter splitter = FaceSplitter::ForDrawing(draws);
    while (!draws.empty()) {
        const auto kind = KindOf(draws[0]);
        const std::span rest =
            std::ranges::stable_partition(draws, [&](const MeshDraw& draw) { return KindOf(draw) == kind; });
        Mesh full, coarse, merged;
        for (const MeshDraw& draw : draws.first(draws.size() - rest.size())) {
            splitter.Append(full, draw, Detail::Full);
            splitter.Append(coarse, draw, Detail::Coarse);
        }
        const std::vector<MeshChunk> runs = SortIntoChunks(full, coarse, chunkTriangles, merged);
        Use<BakedLight>().LightVertices(merged.vertices);
        meshes.push_back(merged.Upload());
        for (const MeshChunk& run : runs) {
            chunks.push_back({.material = draws[0].material,
                              .layer = draws[0].layer,
                              .castsShadow = draws[0].castsShadow,
                              .isScenery = true,
                              .bounds = run.bounds,
                              .merged = meshes.back().get(),
                              .runs = {run.full, run.coarse}});
        }
        draws = rest;
    }
}

}  // namespace duskline
