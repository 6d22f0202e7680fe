#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;
class PhysicsBody;

/// A plate or a helmet. It rides on its soldier until it is knocked off.
class BaseArmor final : public Component {
public:
    /// Sends it flying, once.
    void OnHit(Vec3 hitDirection);

    /// Damage for a plate, hits for a helmet.
    float health = 0;
    bool gotHit = false;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<PhysicsBody> m_rigidbody;
    Ref<Collider> m_collider;
};

}  // namespace duskline
