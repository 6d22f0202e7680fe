#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;
class PhysicsBody;

/// Something held in a hand, which can be let fall.
class WeaponBase : public Component {
public:
    /// True tosses it away as a loose body.
    void ToggleRigidbody(bool state);

protected:
    void Describe(Fields& fields) override;

private:
    Ref<Collider> boxCollider;
    Ref<PhysicsBody> myRigidbody;
};

}  // namespace duskline
