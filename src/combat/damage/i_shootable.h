#pragma once

#include "combat/damage/damage_type.h"
#include "engine/math/math.h"

namespace duskline {

/// A target of bullets. `dir` is the unit vector from the source to the collider that was hit, or zero.
class IShootable {
public:
    virtual ~IShootable() = default;

    virtual void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) = 0;
    /// A hit that names no zone, as bullets deliver it.
    virtual void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) = 0;
};

}  // namespace duskline
