/*
 * Gathers scenery colliders and obstacles as box solids, brings the mesh up to date with them
 * before searching it, and advances the agents in the navigation phase. Solids are collected
 * afresh for a query, so a collider that moved needs no notice.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/core/game_time.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/physics/collision_world.h"

namespace duskline {
namespace {

/// Ground round a straight walk that is searched first, and then if that finds no way.
constexpr float searchMargins[] = {4, 20};
constexpr float startRadius = 1.5f;
constexpr float goalRadii[] = {1, 8};
constexpr float stepHeight = 0.45f;

NavigationSolid SolidOf(const Volume& volume, bool walkable) {
    // A rounded volume becomes the box that encloses it: a half extent of 0.5 with radius 0.2
    // gives 0.7.
    return {volume.center, volume.rotation, volume.halfExtents + volume.radius, walkable};
}

}  // namespace

void NavigationWorld::Step(Phase phase) {
    // Advance divides by the time step, so it must not run with 0.
    if (phase != Phase::Navigation || Time::Delta() <= 0) return;
    // Enabling or disabling an agent changes this vector, so nothing called from Advance may do
    // so.
    for (NavigationAgent* agent : agents) agent->Advance(Time::Delta());
}

std::vector<NavigationSolid> NavigationWorld::Solids() const {
    const CollisionWorld& collisions = Use<CollisionWorld>();
    std::vector<NavigationSolid> solids;
    for (const CollisionWorld::Entry& entry : collisions.Entries()) {
        if (!entry.isScenery || !entry.IsOn(collisions.Settings().scenery)) continue;
        const Volume& volume = entry.collider->WorldVolume();
        // Only volumes without rounding offer a top to walk on; the others just block.
        solids.push_back(SolidOf(volume, volume.radius == 0));
    }
    for (const NavigationObstacle* obstacle : obstacles) solids.push_back(SolidOf(obstacle->WorldVolume(), false));
    return solids;
}

std::optional<NavigationMesh::Point> NavigationWorld::Nearest(Vec3 point, float radius) {
    mesh.Cover(Solids(), point, point, radius);
    return mesh.Nearest(point, radius);
}

void NavigationWorld::Prepare(std::span<const Vec3> points) {
    if (points.empty()) return;
    Vec3 least = points.front();
    Vec3 most = least;
    for (const Vec3& point : points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    mesh.Cover(Solids(), least, most, searchMargins[0]);
}

std::unique_ptr<Route> NavigationWorld::FindRoute(Vec3 from, Vec3 to) {
    const std::vector<NavigationSolid> solids = Solids();
    auto route = std::make_unique<Route>(mesh);
    for (const float margin : searchMargins) {
        mesh.Cover(solids, from, to, margin);
        const auto start = mesh.Nearest(from, startRadius);
        if (!start) return nullptr;
        std::optional<NavigationMesh::Point> goal;
        for (const float radius : goalRadii) {
            if (!goal) goal = mesh.Nearest(to, radius);
        }
        // With no ground near the goal, the start stands in for it and the route ends where it
        // began. If the wider round also falls short, its partial route is returned.
        if (route->Plan(*start, goal.value_or(*start))) break;
    }
    return route;
}

float NavigationWorld::GroundHeight(Vec3 point) {
    // Looks 0.45 m up and down: from a point at height 1, ground at 1.2 is found but not at 1.5.
    const Ray down{point + axis::up * stepHeight, -axis::up};
    const auto ground = Physics::CastRay(down, 2 * stepHeight, Use<CollisionWorld>().Settings().scenery);
    return ground ? ground->point.y : point.y;
}

}  // namespace duskline
