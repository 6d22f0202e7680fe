#include "engine/render/baked_light.h"

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace duskline {
namespace {

std::int8_t ShadeByte(std::uint8_t light) {
    return static_cast<std::int8_t>((255 - light) / 2);
}

}  // namespace

void BakedLight::Set(std::vector<Asset<LightMap>> given) {
    maps = std::move(given);
    levels.clear();
    for (const Asset<LightMap>& map : maps) {
        for (const std::string& scene : map->scenes) {
            if (!Scenes::IsLoaded(scene)) continue;
            const auto bytes = Use<ContentFiles>().Read(LightMap::PathOf(scene));
            auto light = bytes ? LevelLight::Read(*bytes) : std::nullopt;
            if (!light) {
                Log::Error("The light map " + map.Name() + " has no light for " + scene + " in content/" +
                           LightMap::PathOf(scene));
                continue;
            }
            levels.push_back(std::make_shared<const LevelLight>(std::move(*light)));
        }
    }
    ++generation;
}

void BakedLight::Clear() {
    maps.clear();
    levels.clear();
    probes.clear();
    ++generation;
}

void BakedLight::RecomputeProbes() {
    probes = levels;
}

void BakedLight::Show(bool show) {
    if (std::exchange(shown, show) != show) ++generation;
}

void BakedLight::LightVertices(std::span<MeshVertex> vertices) const {
    for (MeshVertex& vertex : vertices) {
        vertex.normal.bytes[3] = vertex.hull.bytes[3] = 0;
        if (!shown) continue;
        for (const auto& level : levels) {
            const auto light = level->Find(vertex.position, vertex.normal);
            if (!light) continue;
            vertex.normal.bytes[3] = ShadeByte((*light)[0]);
            vertex.hull.bytes[3] = ShadeByte((*light)[1]);
            break;
        }
    }
}

BakedSample BakedLight::ProbeAt(Vec3 position) const {
    if (!shown) return {};
    for (const auto& level : probes) {
        if (const auto light = level->ProbeAt(position)) return *light;
    }
    return {};
}

}  // namespace duskline
