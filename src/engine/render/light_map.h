#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/baking/light_baker.h"
#include "engine/render/models/mesh.h"

namespace duskline {

/// Light in two bytes, 0 to 255: from the sky, and from the sun.
using LightBytes = std::array<std::uint8_t, 2>;

LightBytes ToBytes(const BakedSample& sample);
BakedSample FromBytes(LightBytes bytes);

/// The baked light of one level's still scenery: at each vertex of its merged models, found by where it stands and
/// which way it faces, and at probes in the air, a grid of them over its sets.
struct LevelLight {
    /// Sorted, and beside them the light of each.
    std::vector<std::uint64_t> keys;
    std::vector<LightBytes> values;

    /// Probes stand `spacing` metres apart from `origin` (x and z) on, in `columns` along x and `rows` along z, at each
    /// of the `heights`; their light is ordered by row, column and height.
    Vec2 origin;
    float spacing = 1;
    int columns = 0;
    int rows = 0;
    std::vector<float> heights;
    std::vector<LightBytes> probes;

    static std::uint64_t KeyOf(Vec3 position, PackedDirection normal);

    /// Nothing when the vertex was not baked.
    std::optional<LightBytes> Find(Vec3 position, PackedDirection normal) const;
    /// Between the nearest probes; nothing beyond the grid.
    std::optional<BakedSample> ProbeAt(Vec3 position) const;

    std::string Write() const;
    /// Nothing when the bytes are not a level's light.
    static std::optional<LevelLight> Read(std::string_view bytes);
};

/// The light maps of a look: which levels it has baked light for. `lightmaps/NAME.yaml` is written by the bake, as is
/// each level's light, `bakedlight/LEVEL.light`.
struct LightMap {
    static constexpr std::string_view folder = "lightmaps";
    /// The path of a level's light, below the content folder.
    static std::string PathOf(const std::string& scene);

    /// Level scenes, by name.
    std::vector<std::string> scenes;

    void Describe(Fields& fields);
};

}  // namespace duskline
