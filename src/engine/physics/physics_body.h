#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace duskline {

/// Makes its object one rigid piece, shaped by the solid colliders on it and below it. A kinematic body is moved by the
/// game and pushes nothing; a loose one falls, and collides with scenery and with other loose bodies. Fields: `mass`
/// (kg), `kinematic` (true), `gravity` (true), `drag`, `spinDrag`, `maxSpin` (degrees a second).
class PhysicsBody final : public Component {
public:
    bool IsKinematic() const { return kinematic; }
    /// Either change leaves it at rest.
    void SetKinematic(bool value);
    bool UsesGravity() const { return gravity; }
    void SetUsesGravity(bool value);

    // Pushes are in world space and act at the next physics step. A kinematic
    // body ignores them.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    void AddLocalTorqueImpulse(Vec3 impulse);
    /// Pushes for one step away from a point `lift` metres below `origin`; the force fades to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius, float lift = 0);

    /// Metres a second, as of the last physics step.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Collider;
    friend class Dynamics;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    /// Has the simulation take it up afresh.
    void Changed();

    float mass = 1;
    bool kinematic = true;
    bool gravity = true;
    float drag = 0;
    float spinDrag = 0.1f;
    float maxSpin = 400;
    Vec3 velocity;
    Vec3 pendingImpulse;
    Vec3 pendingTorque;
};

}  // namespace duskline
