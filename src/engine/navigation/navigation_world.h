#pragma once

#include <span>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/navigation/agent_grid.h"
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
    /// The ground built so far: round the fights and the ways between them, which is what agents walk on.
    NavigationSurface Surface() const { return mesh.Surface(); }
    /// The enabled agents that keep some room and whose room may come within `reach` metres of the point, measured
    /// flat: all that do, and some a little further, in the order of `agents`. Distances and heights are the asker's to
    /// judge. It looks only round the point, and the list holds until the next question.
    std::span<NavigationAgent* const> AgentsNear(Vec3 point, float reach) { return crowd.Near(point, reach); }

    /// Those enabled, in the order they were.
    std::vector<NavigationAgent*> agents;
    std::vector<NavigationObstacle*> obstacles;

private:
    friend class NavigationAgent;

    std::vector<NavigationSolid> Solids() const;

    NavigationMesh mesh;
    AgentGrid crowd;
};

}  // namespace duskline
