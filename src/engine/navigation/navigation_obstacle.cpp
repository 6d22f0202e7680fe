/*
 * Lists enabled obstacles with NavigationWorld, which adds their boxes to the solids, so that
 * moving one rebuilds the tiles it affects at the next query there.
 */
#include "engine/navigation/navigation_obstacle.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(NavigationObstacle);

void NavigationObstacle::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("size", size);
}

void NavigationObstacle::OnEnable() {
    Use<NavigationWorld>().obstacles.push_back(this);
}

void NavigationObstacle::OnDisable() {
    std::erase(Use<NavigationWorld>().obstacles, this);
}

Volume NavigationObstacle::WorldVolume() const {
    const Transform& transform = *GetTransform();
    // A mirrored scale must not give negative extents: size 2 at scale -3 gives 3.
    return {transform.ToWorld(center), transform.Rotation(), glm::abs(size * transform.WorldScale()) / 2.0f, 0};
}

}  // namespace duskline
