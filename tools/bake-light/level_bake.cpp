#include "bake-light/level_bake.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <iterator>

#include "core/world/level_set.h"
#include "core/world/world_visual_manager.h"
#include "engine/render/baking/face_splitter.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/scenery_batch.h"
#include "engine/render/light.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

/// Metres between probes, and the heights of their layers: a figure's knees and chest, and those of one on a high area.
constexpr float probeSpacing = 1.5f;
constexpr std::array probeHeights{0.5f, 1.4f, 3.2f};
/// The ground that a set covers, in its own space: x from -12 to 12, z from -6 to 28.
const Bounds footprint{{-12, -1, -6}, {12, 8, 28}};

struct Scenery {
    /// What casts shade: each model that casts a shadow, at the detail it is drawn at on Low.
    Mesh occluders;
    /// Every vertex that merged scenery may draw, at either detail, with its ground whole.
    Mesh vertices;
    /// The triangles that splitting the ground makes, with their corners: the same ground, split as the game splits
    /// it where it does.
    Mesh split;
};

/// Appends the draw's model at that detail, split, but only the triangles with a corner that the split made.
void AppendSplit(const FaceSplitter& splitter, const MeshDraw& draw, Detail detail, Mesh& out) {
    Mesh mesh;
    splitter.Append(mesh, draw, detail);
    const std::size_t made = draw.model->GetMesh(detail).vertices.size();
    if (mesh.vertices.size() == made) return;
    std::vector<std::uint32_t> place(mesh.vertices.size(), UINT32_MAX);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corners = std::span(mesh.indices).subspan(i, 3);
        if (std::ranges::none_of(corners, [&](std::uint32_t index) { return index >= made; })) continue;
        for (const std::uint32_t index : corners) {
            if (place[index] == UINT32_MAX) {
                place[index] = static_cast<std::uint32_t>(out.vertices.size());
                out.vertices.push_back(mesh.vertices[index]);
            }
            out.indices.push_back(place[index]);
        }
    }
}

Scenery GatherScenery() {
    DrawList list({});
    for (const auto& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->IsLive()) list.Collect(*renderer);
    }
    std::vector<MeshDraw> merged;
    std::ranges::copy_if(list.meshes, std::back_inserter(merged), CanMerge);
    const FaceSplitter splitter(merged);
    Scenery scenery;
    for (const MeshDraw& draw : merged) {
        // What casts no shadow, such as an indoor set's roof or the far skyline, hides neither the sun nor the sky.
        if (draw.castsShadow) scenery.occluders.Append(draw.model->GetMesh(Detail::Coarse), draw.matrix);
        for (const Detail detail : {Detail::Full, Detail::Coarse}) {
            scenery.vertices.Append(draw.model->GetMesh(detail), draw.matrix);
            AppendSplit(splitter, draw, detail, scenery.split);
        }
    }
    return scenery;
}

Vec3 ToSun() {
    Vec3 toSun = axis::up;
    for (const Light* light : LiveList<Light>::All()) {
        if (light->kind == Light::Kind::Directional) toSun = -light->GetTransform()->Forward();
    }
    return toSun;
}

/// Keeps the light of each vertex of the whole ground, and of each corner that only the split ground has.
void KeepVertices(const Mesh& whole, const std::vector<BakedSample>& wholeLight, const Mesh& split,
                  const std::vector<BakedSample>& splitLight, LevelLight& level) {
    using Entry = std::pair<std::uint64_t, LightBytes>;
    const auto entriesOf = [](const Mesh& mesh, const std::vector<BakedSample>& light) {
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            entries.emplace_back(LevelLight::KeyOf(mesh.vertices[i].position, mesh.vertices[i].normal),
                                 ToBytes(light[i]));
        }
        std::ranges::sort(entries);
        // Vertices that stand where another does and face its way take its light: the darker of them.
        const auto same = std::ranges::unique(entries, {}, &Entry::first);
        entries.erase(same.begin(), same.end());
        return entries;
    };
    const std::vector<Entry> kept = entriesOf(whole, wholeLight);
    std::vector<Entry> made;
    // A corner that the whole ground has keeps its light, so that ground drawn whole looks as it did.
    std::ranges::set_difference(entriesOf(split, splitLight), kept, std::back_inserter(made), {}, &Entry::first,
                                &Entry::first);
    std::vector<Entry> entries;
    std::ranges::merge(kept, made, std::back_inserter(entries));
    for (const auto& [key, bytes] : entries) {
        level.keys.push_back(key);
        level.values.push_back(bytes);
    }
}

void BakeProbes(const LightBaker& baker, LevelLight& level) {
    std::vector<Mat4> sets;
    Bounds covered;
    for (const auto& set : Scenes::FindAll<LevelSet>(Search::IncludeInactive)) {
        sets.push_back(glm::inverse(set->GetTransform()->Matrix()));
        covered.Include(footprint.Transformed(set->GetTransform()->Matrix()));
    }
    if (sets.empty()) return;
    level.origin = {std::floor(covered.min.x), std::floor(covered.min.z)};
    level.spacing = probeSpacing;
    level.columns = static_cast<int>(std::ceil((covered.max.x - level.origin.x) / probeSpacing)) + 1;
    level.rows = static_cast<int>(std::ceil((covered.max.z - level.origin.y) / probeSpacing)) + 1;
    level.heights.assign(probeHeights.begin(), probeHeights.end());
    // Away from the sets, in the open, a probe would see the whole sky and the sun.
    level.probes.assign(static_cast<std::size_t>(level.rows) * level.columns * probeHeights.size(), {255, 255});
    std::vector<Vec3> points;
    std::vector<std::size_t> places;
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) {
            const Vec2 ground = level.origin + Vec2(column, row) * probeSpacing;
            const bool onASet = std::ranges::any_of(sets, [&](const Mat4& toSet) {
                return footprint.DistanceTo(Vec3(toSet * Vec4(ground.x, 0, ground.y, 1))) <= probeSpacing;
            });
            for (std::size_t layer = 0; onASet && layer < probeHeights.size(); ++layer) {
                points.emplace_back(ground.x, probeHeights[layer], ground.y);
                places.push_back((static_cast<std::size_t>(row) * level.columns + column) * probeHeights.size() +
                                 layer);
            }
        }
    }
    const std::vector<BakedSample> light = baker.InAir(points);
    for (std::size_t i = 0; i < light.size(); ++i) level.probes[places[i]] = ToBytes(light[i]);
}

}  // namespace

LevelBake BakeLevel(const std::string& setting, const std::string& level) {
    const auto start = std::chrono::steady_clock::now();
    if (!setting.empty()) Scenes::LoadNow(setting);
    Scenes::LoadNow(level);

    LevelBake bake;
    if (const Asset<WorldVisualData>& look = WorldVisualManager::CurrentWorldVisualData) {
        for (const Asset<LightMap>& map : look->LightMapTextures) bake.lightMaps.push_back(map.Name());
    }
    const Scenery scenery = GatherScenery();
    const LightBaker baker(scenery.occluders, ToSun());
    KeepVertices(scenery.vertices, baker.OfVertices(scenery.vertices), scenery.split, baker.OfVertices(scenery.split),
                 bake.light);
    BakeProbes(baker, bake.light);

    for (const std::string& scene : Scenes::Loaded()) Scenes::Unload(scene);
    for (const auto& root : Scenes::Roots()) root->DestroyObject();
    for (int i = 0; i < 3; ++i) Runtime::Current().Step(1.0f / 60);
    bake.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return bake;
}

}  // namespace duskline
