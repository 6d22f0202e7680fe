#pragma once

#include "combat/damage/i_explosion.h"
#include "engine/engine.h"

namespace duskline {

class Collider;

/// The unit vector from a point to an object; zero when they all but coincide.
Vec3 DirectionTo(Vec3 from, const SceneElement& target);

/// Damage to every IExplosion that has a collider, on itself or below it, within a sphere.
struct Blast {
    Vec3 centre;
    float radius = 0;
    float damage = 0;
    DestroyType cause = DestroyType::Other;
    LayerMask layers = LayerMask::All();
    /// Colliders that it passes over.
    std::function<bool(const Collider&)> spares;
    /// Whether a target takes the damage for each of its colliders in reach, or only once.
    bool perCollider = false;

    void Detonate() const;
};

}  // namespace duskline
