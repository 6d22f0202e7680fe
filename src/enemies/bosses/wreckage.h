#pragma once

#include "engine/engine.h"

namespace duskline {

class Collider;
class ParticleEmitter;
class PhysicsBody;

/// Metres a second upward, for a part of 1 kg; and the torque that sets a part tumbling.
inline constexpr float debrisLift = 5;
inline constexpr float debrisTorque = 3000;

/// Fixes parts to their owner, with their colliders off.
void HoldParts(const std::vector<Ref<PhysicsBody>>& parts);
/// Breaks a held part loose and throws it.
void ThrowPart(Ref<PhysicsBody> part, Vec3 impulse, Vec3 torque);
/// The end of a machine: it takes no more hits, and goes up with a bang.
void BlowUp(const std::vector<Ref<Collider>>& hitColliders, const std::vector<Ref<ParticleEmitter>>& effects);

/// Counts the stages of damage that a machine shows, one for each `step` percent of health lost.
struct DamageStages {
    float step = 100;
    int shown = 0;

    /// The stage that is due, if one is. A hit that passes several leaves the others to later hits.
    std::optional<int> Next(float percentLeft);
};

}  // namespace duskline
