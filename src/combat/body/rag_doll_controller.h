#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;
class PhysicsBody;

/// Switches the bodies and colliders of a skeleton between animated and loose, and pushes them.
class RagDollController final : public Component {
public:
    /// Gathers the active bodies and the colliders on them, and makes the bodies kinematic. Creation does this too.
    void Initialize();
    void ChangeRigidbodyKinematicState(bool kinematic);
    /// Colliders that are switched on also become solid.
    void ChangeRagDollColliderState(bool enabled);
    void ChangeColliderLayerToDefault();
    void ChangeColliderLayerToShootable();

    /// Gives every body the same impulse along `dir`, of about `force`.
    void AddForceToRagDoll(Vec3 dir, float force);
    /// Pushes backwards every body, this ragdoll's or not, that has a collider within the radius.
    void AddForceAtPoint(Vec3 hitPoint, float force, float radius);
    /// Pushes the first body backwards, with a random tumble.
    void AddForceToRagDollInBackward(float force);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Initialize(); }
    void MoveCollidersTo(std::string_view layerName);

    Ref<Transform> ragdollParent;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<PhysicsBody>> _rigidbodies;
};

}  // namespace duskline
