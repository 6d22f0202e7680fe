#include "bake-light/level_bake.h"

#include <algorithm>
#include <chrono>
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
    /// Every vertex that merged scenery may draw, at either detail.
    Mesh vertices;
};

Scenery GatherScenery() {
    DrawList list({});
    for (const auto& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->IsLive()) list.Collect(*renderer);
    }
    // The merged scenery's faces are split as the game splits them, from the same draws.
    std::vector<MeshDraw> merged;
    std::ranges::copy_if(list.meshes, std::back_inserter(merged), CanMerge);
    const FaceSplitter splitter(merged);
    Scenery scenery;
    for (const MeshDraw& draw : merged) {
        // What casts no shadow, such as an indoor set's roof or the far skyline, hides neither the sun nor the sky.
        if (draw.castsShadow) scenery.occluders.Append(draw.model->GetMesh(Detail::Coarse), draw.matrix);
        splitter.Append(scenery.vertices, draw, Detail::Full);
        splitter.Append(scenery.vertices, draw, Detail::Coarse);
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

void KeepVertices(const Mesh& mesh, const std::vector<BakedSample>& light, LevelLight& level) {
    std::vector<std::pair<std::uint64_t, LightBytes>> entries;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        entries.emplace_back(LevelLight::KeyOf(mesh.vertices[i].position, mesh.vertices[i].normal), ToBytes(light[i]));
    }
    std::ranges::sort(entries);
    // Vertices that stand where another does and face its way take its light: the darker of them.
    const auto same = std::ranges::unique(entries, {}, &std::pair<std::uint64_t, LightBytes>::first);
    entries.erase(same.begin(), same.end());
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
    KeepVertices(scenery.vertices, baker.OfVertices(scenery.vertices), bake.light);
    BakeProbes(baker, bake.light);

    for (const std::string& scene : Scenes::Loaded()) Scenes::Unload(scene);
    for (const auto& root : Scenes::Roots()) root->DestroyObject();
    for (int i = 0; i < 3; ++i) Runtime::Current().Step(1.0f / 60);
    bake.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return bake;
}

}  // namespace duskline
