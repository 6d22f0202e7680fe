/*
 * Gives box, sphere and capsule colliders their shape in the world, and keeps the CollisionWorld's
 * list in step with which of them are enabled. Each kind supplies its scaled size through
 * ScaledVolume; WorldVolume adds place and rotation and caches the result. All three are expressed
 * as half extents plus a radius, either of which may be 0.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("trigger", trigger);
}

void Collider::OnEnable() {
    Use<CollisionWorld>().Add(*this);
    if (const auto body = AttachedBody()) body->Changed();
}

void Collider::OnDisable() {
    Use<CollisionWorld>().Remove(*this);
    if (const auto body = AttachedBody()) body->Changed();
}

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    // The world sorts a collider by its trigger flag as it is added, so a live one is taken out
    // before the change and put back after it.
    if (IsLive()) OnDisable();
    trigger = value;
    if (IsLive()) OnEnable();
}

const Volume& Collider::WorldVolume() const {
    const Transform& transform = *GetTransform();
    // Only the transform's version is compared, so code that changes the centre or a size later
    // must also reset volumeVersion.
    if (volumeVersion != transform.Version()) {
        volume = ScaledVolume(glm::abs(transform.WorldScale()));
        volume.center = transform.ToWorld(center);
        volume.rotation = transform.Rotation();
        volumeVersion = transform.Version();
    }
    return volume;
}

Ref<PhysicsBody> Collider::AttachedBody() const {
    return GetInParents<PhysicsBody>();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
    fields.Expect(std::min({size.x, size.y, size.z}) > 0, "size", "must be above 0 along each axis");
}

Volume BoxCollider::ScaledVolume(Vec3 scale) const {
    return {{}, {}, size * scale / 2.0f, 0};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Expect(radius > 0, "radius", "must be above 0");
}

Volume SphereCollider::ScaledVolume(Vec3 scale) const {
    // A sphere stays round under uneven scale: radius 0.5 at scale 1, 3, 1 becomes 1.5.
    return {{}, {}, {}, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
    fields.Optional("axis", along);
    fields.Expect(radius > 0, "radius", "must be above 0");
}

Volume CapsuleCollider::ScaledVolume(Vec3 scale) const {
    const int index = static_cast<int>(along);
    Volume capsule;
    capsule.radius = radius * std::max(scale[(index + 1) % 3], scale[(index + 2) % 3]);
    // Height runs from tip to tip, so height 2 with radius 0.5 leaves 0.5 of straight part on each
    // side of the centre. A capsule too short for its radius becomes a sphere.
    capsule.halfExtents[index] = std::max(height * scale[index] / 2 - capsule.radius, 0.0f);
    return capsule;
}

}  // namespace duskline
