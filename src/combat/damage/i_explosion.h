#pragma once

#include "combat/damage/destroy_type.h"
#include "engine/math/math.h"

namespace duskline {

/// A target of blasts. `dir` is the unit vector from the blast to the collider that it reached, or zero.
class IExplosion {
public:
    virtual ~IExplosion() = default;

    virtual void OnExplosionHit(float damage, Vec3 dir, DestroyType destroyType) = 0;
};

}  // namespace duskline
