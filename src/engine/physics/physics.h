#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace duskline {

struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders, triggers included, as they stand at the moment of asking. A cast does not
/// report a collider that it starts inside.
class Physics {
public:
    /// The nearest hit.
    static std::optional<CastHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());
    /// Every hit, nearest first.
    static std::vector<CastHit> CastSphere(const Ray& ray, float radius, float maxDistance,
                                           LayerMask layers = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                 LayerMask layers = LayerMask::All());
};

}  // namespace duskline
