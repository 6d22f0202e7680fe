/*
 * Collects a skeleton's physics parts and then switches or pushes them as a group. Initialize
 * fills the two lists that the other methods walk, apart from AddForceAtPoint, which asks the
 * physics world instead. Going limp takes separate calls for the bodies and for their colliders,
 * as neither switch touches the other.
 */
#include "combat/body/rag_doll_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"

namespace duskline {

REGISTER_COMPONENT(RagDollController);

void RagDollController::Describe(Fields& fields) {
    fields.Optional("ragdollParent", ragdollParent);
}

void RagDollController::Initialize() {
    if (!ragdollParent) ragdollParent = GetTransform();
    _rigidbodies = ragdollParent->GetAllInChildren<PhysicsBody>();
    _colliders = ragdollParent->GetAllInChildren<Collider>();
    // Hit boxes hang on the same bones, and must stay off once their owner is dead.
    std::erase_if(_colliders, [](Ref<Collider> collider) { return !collider->Get<PhysicsBody>(); });
    ChangeRigidbodyKinematicState(true);
}

void RagDollController::ChangeRigidbodyKinematicState(bool kinematic) {
    for (const Ref<PhysicsBody>& body : _rigidbodies) {
        // A part may have been destroyed since the lists were filled.
        if (!body) continue;
        body->SetKinematic(kinematic);
        body->SetUsesGravity(!kinematic);
    }
}

void RagDollController::ChangeRagDollColliderState(bool enabled) {
    for (const Ref<Collider>& collider : _colliders) {
        if (!collider) continue;
        collider->SetEnabled(enabled);
        // A trigger reports contacts without stopping anything, so a loose limb would sink through
        // the floor.
        if (enabled) collider->SetTrigger(false);
    }
}

void RagDollController::ChangeColliderLayerToDefault() {
    MoveCollidersTo("Default");
}
void RagDollController::ChangeColliderLayerToShootable() {
    MoveCollidersTo("Shootable");
}

void RagDollController::MoveCollidersTo(std::string_view layerName) {
    const Layer layer = Layer::Named(layerName);
    for (const Ref<Collider>& collider : _colliders) {
        if (collider) collider->GetObject()->SetLayer(layer);
    }
}

void RagDollController::AddForceToRagDoll(Vec3 dir, float force) {
    // Drawn once, outside the loop, so that the limbs move together: a force of 10 gives 8 to 14,
    // times the length of `dir`.
    const Vec3 impulse = dir * Random::Float(force - 2, force + 4);
    for (const Ref<PhysicsBody>& body : _rigidbodies) {
        if (body) body->AddImpulse(impulse);
    }
}

void RagDollController::AddForceAtPoint(Vec3 hitPoint, float force, float radius) {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(hitPoint, radius)) {
        // The push follows this object's facing, not the line from the hit point, so it does not
        // spread outwards.
        if (const auto body = collider->Get<PhysicsBody>()) body->AddImpulse(GetTransform()->Forward() * -force);
    }
}

void RagDollController::AddForceToRagDollInBackward(float force) {
    constexpr float mostTumble = 1000;
    // Calling front() on an empty vector is undefined, so a skeleton without bodies ends here.
    if (_rigidbodies.empty()) return;
    _rigidbodies.front()->AddImpulse(GetTransform()->Forward() * -force);
    _rigidbodies.front()->AddLocalTorqueImpulse(GetTransform()->Right() * force *
                                                Random::Float(-mostTumble, mostTumble));
}

}  // namespace duskline
