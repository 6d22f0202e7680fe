/*
 * Reads the light of each loaded level that a light map names, and splits it in two: probes,
 * shared by pointer, and the far larger light of the vertices. The latter can be dropped once
 * scenery is lit, and is read again from the remembered paths when next needed. New probes reach
 * lookups only through a recompute, and the generation tells others when scenery must be lit anew.
 */
#include "engine/render/baked_light.h"

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace duskline {
namespace {

// Halved to fit a signed byte: full light, 255, gives 0, the same as no shade, and no light gives
// 127.
std::int8_t ShadeByte(std::uint8_t light) {
    return static_cast<std::int8_t>((255 - light) / 2);
}

std::optional<LevelLight> Read(const std::string& path) {
    const auto bytes = Use<ContentFiles>().Read(path);
    return bytes ? LevelLight::Read(*bytes) : std::nullopt;
}

/// Moves the probes of a level's light out into a light of their own.
std::shared_ptr<const LevelLight> TakeProbes(LevelLight& light) {
    auto grid = std::make_shared<LevelLight>();
    grid->origin = light.origin;
    grid->spacing = light.spacing;
    grid->columns = light.columns;
    grid->rows = light.rows;
    grid->heights = std::move(light.heights);
    grid->probes = std::move(light.probes);
    return grid;
}

}  // namespace

void BakedLight::Set(std::vector<Asset<LightMap>> given) {
    maps = std::move(given);
    files.clear();
    vertexLight.clear();
    grids.clear();
    // The probes in use are not touched: they share ownership of the old grids, which live on
    // until the next recompute.
    for (const Asset<LightMap>& map : maps) {
        for (const std::string& scene : map->scenes) {
            if (!Scenes::IsLoaded(scene)) continue;
            std::string path = LightMap::PathOf(scene);
            auto light = Read(path);
            if (!light) {
                Log::Error("The light map " + map.Name() + " has no light for " + scene + " in content/" + path);
                continue;
            }
            // Only paths that could be read are kept, in step with the light.
            files.push_back(std::move(path));
            grids.push_back(TakeProbes(*light));
            vertexLight.push_back(std::move(*light));
        }
    }
    ++generation;
}

void BakedLight::Clear() {
    maps.clear();
    files.clear();
    vertexLight.clear();
    grids.clear();
    probes.clear();
    ++generation;
}

void BakedLight::RecomputeProbes() {
    probes = grids;
}

void BakedLight::Show(bool show) {
    if (std::exchange(shown, show) != show) ++generation;
}

void BakedLight::LightVertices(std::span<MeshVertex> vertices) {
    // Read again in the order they were put in force; the probes have what they need of them.
    if (shown && vertexLight.empty()) {
        for (const std::string& path : files) {
            auto light = Read(path);
            if (!light) {
                Log::Error("The light in content/" + path + " can no longer be read");
                continue;
            }
            // The grids hold these probes already, so this second copy is thrown away.
            TakeProbes(*light);
            vertexLight.push_back(std::move(*light));
        }
    }
    for (MeshVertex& vertex : vertices) {
        vertex.normal.bytes[3] = vertex.hull.bytes[3] = 0;
        if (!shown) continue;
        // The first level that knows the vertex wins, so the order of the maps matters where
        // levels overlap.
        for (const LevelLight& level : vertexLight) {
            const auto light = level.Find(vertex.position, vertex.normal);
            if (!light) continue;
            vertex.normal.bytes[3] = ShadeByte((*light)[0]);
            vertex.hull.bytes[3] = ShadeByte((*light)[1]);
            break;
        }
    }
}

// The generation stays as it is, since the light read back is meant to be the same and merged
// scenery remains valid.
void BakedLight::LetGoOfVertexLight() {
    if (vertexLight.empty()) return;
    vertexLight = {};
    // Its tables lie among what stays in the heap.
    GiveBackFreedMemory();
}

BakedSample BakedLight::ProbeAt(Vec3 position) const {
    if (!shown) return {};
    for (const auto& level : probes) {
        if (const auto light = level->ProbeAt(position)) return *light;
    }
    return {};
}

}  // namespace duskline
