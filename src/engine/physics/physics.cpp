/*
 * Turns each question into a Volume and passes it to CollisionWorld; spheres have no extents and
 * boxes no radius.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace duskline {

std::optional<CastHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    // A ray is a sphere of radius 0. The hits come nearest first, so the front one is the answer.
    const std::vector<CastHit> hits = CastSphere(ray, 0, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<CastHit> Physics::CastSphere(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    // Normalized so that distances do not depend on the length of the ray's direction.
    return Use<CollisionWorld>().Sweep({ray.origin, {}, {}, radius}, Normalized(ray.direction), maxDistance, layers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Use<CollisionWorld>().Overlap({center, {}, {}, radius}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
    return Use<CollisionWorld>().Overlap({center, rotation, halfExtents, 0}, layers);
}

}  // namespace duskline
