/*
 * Switches a held item between a kinematic body without collisions and a loose one that falls,
 * tossing it as it is let go.
 */
#include "combat/weapons/weapon_base.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"

namespace duskline {

void WeaponBase::Describe(Fields& fields) {
    fields.Required("boxCollider", boxCollider);
    fields.Required("myRigidbody", myRigidbody);
}

void WeaponBase::ToggleRigidbody(bool state) {
    boxCollider->SetEnabled(state);
    myRigidbody->SetKinematic(!state);
    myRigidbody->SetUsesGravity(state);
    if (!state) return;
    const Vec3 right = GetTransform()->Right();
    myRigidbody->AddImpulse(axis::up * 4.0f + right * 2.0f);
    // From -600 to 600, so it tumbles either way.
    myRigidbody->AddTorqueImpulse(right * (Random::Float(-3, 3) * 200));
}

}  // namespace duskline
