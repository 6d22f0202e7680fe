#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/navigation/navigation_mesh.h"

namespace duskline {

class NavigationAgent;
class NavigationObstacle;

/// Keeps the mesh in step with the scenery, and walks the agents.
class NavigationWorld final : public Service {
public:
    void Step(Phase phase) override;

    std::optional<NavigationMesh::Point> Nearest(Vec3 point, float radius);
    /// Builds now the ground that routes between these points would cross, so that they need not build it in mid-play.
    void Prepare(std::span<const Vec3> points);
    /// Null when `from` is not on walkable ground. The route ends as near to `to` as it can.
    std::unique_ptr<Route> FindRoute(Vec3 from, Vec3 to);
    /// The exact height of the ground within a step of the point; the point's own where there is none.
    static float GroundHeight(Vec3 point);
    int BuiltTiles() const { return mesh.BuiltTiles(); }

    /// Those enabled, in the order they were.
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationObstacle*> obstacles;

private:
    std::vector<NavigationSolid> Solids() const;

    NavigationMesh mesh;
};

}  // namespace duskline
