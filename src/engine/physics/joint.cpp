/*
 * Reads a joint's limits and, on loading, finds the body that holds it and the rest pose that
 * Dynamics builds the constraint from.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_body.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

// Near 90 degrees the middle of three Euler angles makes the other two ambiguous, so yaw stops
// short of it.
constexpr float maxYaw = 80;

}  // namespace

REGISTER_COMPONENT(Joint);

void Joint::Describe(Fields& fields) {
    fields.Optional("min", minAngles);
    fields.Optional("max", maxAngles);
    fields.Expect(glm::min(minAngles, maxAngles) == minAngles, "min", "must not be above max");
    fields.Expect(minAngles.y >= -maxYaw && maxAngles.y <= maxYaw, "max", "yaw must stay within 80 degrees");
}

void Joint::OnLoaded() {
    if (const auto parent = GetTransform()->Parent()) holder = parent->GetInParents<PhysicsBody>();
    if (!holder || !Get<PhysicsBody>()) return ReportFault("a Joint needs a PhysicsBody beside it and one above it");
    restRotation = Inverse(holder->GetTransform()->Rotation()) * GetTransform()->Rotation();
}

}  // namespace duskline
