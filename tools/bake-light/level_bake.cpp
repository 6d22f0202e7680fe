#include "bake-light/level_bake.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/world/level_set.h"
#include "core/world/world_visual_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/start_sector.h"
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
    /// it where it does, on Medium and High.
    Mesh split;
    /// The same, split as on Low.
    Mesh coarseSplit;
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
    const FaceSplitter splitter(merged, FaceSplitter::fine), coarseSplitter(merged, FaceSplitter::coarse);
    Scenery scenery;
    for (const MeshDraw& draw : merged) {
        // What casts no shadow, such as an indoor set's roof or the far skyline, hides neither the sun nor the sky.
        if (draw.castsShadow) scenery.occluders.Append(draw.model->GetMesh(Detail::Coarse), draw.matrix);
        for (const Detail detail : {Detail::Full, Detail::Coarse}) {
            scenery.vertices.Append(draw.model->GetMesh(detail), draw.matrix);
            AppendSplit(splitter, draw, detail, scenery.split);
            AppendSplit(coarseSplitter, draw, detail, scenery.coarseSplit);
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

using Entry = std::pair<std::uint64_t, LightBytes>;

/// The light of each vertex, by its key, in key order. Vertices that stand where another does and face its way take
/// its light: the darker of them.
std::vector<Entry> EntriesOf(const Mesh& mesh, const std::vector<BakedSample>& light) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        entries.emplace_back(LevelLight::KeyOf(mesh.vertices[i].position, mesh.vertices[i].normal), ToBytes(light[i]));
    }
    std::ranges::sort(entries);
    const auto same = std::ranges::unique(entries, {}, &Entry::first);
    entries.erase(same.begin(), same.end());
    return entries;
}

/// Makes the level's light these entries, which are in key order.
void Keep(const std::vector<Entry>& entries, LevelLight& level) {
    level.keys.clear();
    level.values.clear();
    for (const auto& [key, bytes] : entries) {
        level.keys.push_back(key);
        level.values.push_back(bytes);
    }
}

/// Keeps the light of each vertex of the whole ground, and of each corner that only the split ground has.
void KeepVertices(const Mesh& whole, const std::vector<BakedSample>& wholeLight, const Mesh& split,
                  const std::vector<BakedSample>& splitLight, LevelLight& level) {
    const std::vector<Entry> kept = EntriesOf(whole, wholeLight);
    std::vector<Entry> made;
    // A corner that the whole ground has keeps its light, so that ground drawn whole looks as it did.
    std::ranges::set_difference(EntriesOf(split, splitLight), kept, std::back_inserter(made), {}, &Entry::first,
                                &Entry::first);
    std::vector<Entry> entries;
    std::ranges::merge(kept, made, std::back_inserter(entries));
    Keep(entries, level);
}

/// Scenery of which the game shows one of several looks, picked at random as the level is made or as it starts: a low
/// cover's, or the props at a set's entrance. What it picks follows the game's random stream, which the bake cannot
/// know, so each look is baked.
std::vector<std::vector<Ref<SceneElement>>> LooksPickedInPlay() {
    std::vector<std::vector<Ref<SceneElement>>> picks;
    for (const auto& cover : Scenes::FindAll<CoverEntity>()) {
        const std::vector<Ref<Transform>> looks = cover->LowLooks();
        if (looks.size() > 1) picks.emplace_back(looks.begin(), looks.end());
    }
    for (const auto& sector : Scenes::FindAll<StartSector>()) {
        const auto& looks = sector->Alternatives();
        if (!looks.empty()) picks.emplace_back(looks.begin(), looks.end());
    }
    return picks;
}

/// Adds the light of each vertex of these meshes that the level has none for yet, shaded as the baker finds.
void AddMissing(std::initializer_list<const Mesh*> meshes, const LightBaker& baker, LevelLight& level) {
    Mesh missing;
    const auto gather = [&](const Mesh& mesh) {
        for (const MeshVertex& vertex : mesh.vertices) {
            if (!std::ranges::binary_search(level.keys, LevelLight::KeyOf(vertex.position, vertex.normal))) {
                missing.vertices.push_back(vertex);
            }
        }
    };
    for (const Mesh* mesh : meshes) gather(*mesh);
    if (missing.vertices.empty()) return;
    const std::vector<BakedSample> light = baker.OfVertices(missing);
    std::vector<Entry> entries = EntriesOf(missing, light);
    for (std::size_t i = 0; i < level.keys.size(); ++i) entries.emplace_back(level.keys[i], level.values[i]);
    std::ranges::inplace_merge(entries, entries.end() - static_cast<std::ptrdiff_t>(level.keys.size()));
    Keep(entries, level);
}

/// Shows the first look of every pick, then the second, and so on, and adds the light of what each shows.
void BakeEachLook(LevelLight& level) {
    const auto picks = LooksPickedInPlay();
    for (std::size_t look = 0;; ++look) {
        bool any = false;
        for (const auto& looks : picks) {
            if (look >= looks.size()) continue;
            any = true;
            for (std::size_t i = 0; i < looks.size(); ++i) looks[i]->SetActive(i == look);
        }
        if (!any) return;
        const Scenery scenery = GatherScenery();
        AddMissing({&scenery.vertices, &scenery.split, &scenery.coarseSplit}, LightBaker(scenery.occluders, ToSun()),
                   level);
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
    // The corners that only Low's split makes come after, so that those of Medium and High keep the light they had.
    AddMissing({&scenery.coarseSplit}, baker, bake.light);
    // The probes keep the looks the level was loaded with: a figure's light hardly hangs on which of them is shown.
    BakeProbes(baker, bake.light);
    BakeEachLook(bake.light);

    for (const std::string& scene : Scenes::Loaded()) Scenes::Unload(scene);
    for (const auto& root : Scenes::Roots()) root->DestroyObject();
    for (int i = 0; i < 3; ++i) Runtime::Current().Step(1.0f / 60);
    bake.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return bake;
}

}  // namespace duskline
