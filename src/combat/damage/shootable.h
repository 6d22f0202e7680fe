#pragma once

#include "combat/damage/i_shootable.h"
#include "engine/engine.h"

namespace duskline {

/// A hit box: hands a bullet's hit on to its actor, with the zone that was struck.
class Shootable final : public Component, public IShootable {
public:
    /// The actor. Without one, hits go nowhere.
    Ref<Transform> parent;
    DamageType dT = DamageType::Body;

    void OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) override;
    void OnDamage(float damage, Vec3 dir, Vec3 hitPoint) override;

private:
    void Describe(Fields& fields) override;

    std::vector<BoundCall> OnDamageEvent;
};

}  // namespace duskline
