#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/runtime.h"
#include "engine/render/light_map.h"

namespace duskline {

/// The light maps in force, and the light probes they give: `Use<BakedLight>()`. It needs no graphics device.
/// Still scenery takes its light from them when it is merged; a figure, from the probes where it stands.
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
    void LightVertices(std::span<MeshVertex> vertices) const;
    /// The light at a point in the air, from the first probes that reach it; full light where none do.
    BakedSample ProbeAt(Vec3 position) const;

    /// For a tester: whether the picture shows the light maps, which stay in force either way.
    bool IsShown() const { return shown; }
    void Show(bool show);

private:
    std::vector<Asset<LightMap>> maps;
    /// The light of the levels that they cover, in their order.
    std::vector<std::shared_ptr<const LevelLight>> levels;
    std::vector<std::shared_ptr<const LevelLight>> probes;
    std::uint64_t generation = 0;
    bool shown = true;
};

}  // namespace duskline
