/*
 * Holds a body's settings and gathers its pushes until Dynamics takes them at the next physics
 * step. Changes that affect the simulation are reported through Refresh.
 */
#include "engine/physics/physics_body.h"

#include "engine/physics/dynamics.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr float forceSeconds = 0.02f;

}  // namespace

REGISTER_COMPONENT(PhysicsBody);

void PhysicsBody::Describe(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("kinematic", kinematic);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("spinDrag", spinDrag);
    fields.Optional("maxSpin", maxSpin);
    fields.Expect(mass > 0, "mass", "must be above 0");
}

void PhysicsBody::OnEnable() {
    Changed();
}

void PhysicsBody::OnDisable() {
    Changed();
}

void PhysicsBody::Changed() {
    // A kinematic body is not simulated, so there is nothing to take up.
    if (!kinematic) Use<Dynamics>().Refresh(*this);
}

void PhysicsBody::SetKinematic(bool value) {
    if (kinematic == value) return;
    kinematic = value;
    velocity = pendingImpulse = pendingTorque = {};
    // Calls Refresh directly, because Changed would skip a body that has just turned kinematic and
    // leave it in the simulation.
    Use<Dynamics>().Refresh(*this);
}

void PhysicsBody::SetUsesGravity(bool value) {
    if (std::exchange(gravity, value) != value) Changed();
}

void PhysicsBody::AddImpulse(Vec3 impulse) {
    if (!kinematic) pendingImpulse += impulse;
}

void PhysicsBody::AddTorqueImpulse(Vec3 impulse) {
    if (!kinematic) pendingTorque += impulse;
}

void PhysicsBody::AddLocalTorqueImpulse(Vec3 impulse) {
    AddTorqueImpulse(GetTransform()->Rotation() * impulse);
}

void PhysicsBody::AddExplosionForce(float force, Vec3 origin, float radius, float lift) {
    const Vec3 offset = GetTransform()->Position() - origin;
    // At 1 m with radius 4 the share is 0.75, so a force of 500 gives an impulse of 500 * 0.75 *
    // 0.02 = 7.5.
    const float share = 1 - InverseLerp(0, radius, Length(offset));
    AddImpulse(Normalized(offset + axis::up * lift) * (force * share * forceSeconds));
}

}  // namespace duskline
