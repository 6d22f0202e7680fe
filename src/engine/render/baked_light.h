#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/runtime.h"
#include "engine/render/light_map.h"

namespace duskline {

/// The light maps in force, and the light probes they give: `Use<BakedLight>()`. It needs no graphics device.
/// Still scenery takes its light from them when it is merged; a figure, from the probes where it stands.
/// The light of the vertices is the bulk of a level's light, and once the merged scenery holds it, it may be let go:
/// it is read again from the level's file when scenery is next lit.
class BakedLight final : public Service {
public:
    /// Puts these in force, in order, in place of any before; each lights the levels it has light for that are
    /// loaded now. The probes stay as they were until they are recomputed.
    void Set(std::vector<Asset<LightMap>> maps);
    /// None in force, and no probes.
    void Clear();
    /// Takes the probes of the light maps in force.
    void RecomputeProbes();
    /// The number in force.
    int Count() const { return static_cast<int>(maps.size()); }
    /// Changes whenever the light that scenery takes does.
    std::uint64_t Generation() const { return generation; }

    /// Writes into each vertex that a light map in force knows the share of the sky and of the sun that reaches it,
    /// as shade in the spare fourth bytes of its normal and its hull; the rest are given none, whatever they had.
    void LightVertices(std::span<MeshVertex> vertices);
    /// Lets the light of the vertices go, keeping what the probes need.
    void LetGoOfVertexLight();
    /// Whether the light of the vertices is held now.
    bool HoldsVertexLight() const { return !vertexLight.empty(); }
    /// The light at a point in the air, from the first probes that reach it; full light where none do.
    BakedSample ProbeAt(Vec3 position) const;

    /// For a tester: whether the picture shows the light maps, which stay in force either way.
    bool IsShown() const { return shown; }
    void Show(bool show);

private:
    std::vector<Asset<LightMap>> maps;
    /// The light files of the levels that they cover, in their order.
    std::vector<std::string> files;
    /// Their light at the vertices, while it is held.
    std::vector<LevelLight> vertexLight;
    /// Their probes, as they were put in force, and as they were last recomputed.
    std::vector<std::shared_ptr<const LevelLight>> grids;
    std::vector<std::shared_ptr<const LevelLight>> probes;
    std::uint64_t generation = 0;
    bool shown = true;
};

}  // namespace duskline
