/*
 * Answers walkability questions through NavigationWorld, which builds the mesh round the points as
 * needed.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_world.h"

namespace duskline {

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
    const auto nearest = Use<NavigationWorld>().Nearest(point, radius);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

bool Navigation::CanWalk(Vec3 from, Vec3 to, float tolerance) {
    const auto route = Use<NavigationWorld>().FindRoute(from, to);
    // FindRoute also returns routes that fall short, so where the route ends decides.
    return route && Distance(route->End(), to) <= tolerance;
}

}  // namespace duskline
