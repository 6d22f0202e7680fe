/*
 * Moves the parts of a machine from fixed to loose when it is destroyed, and keeps count of the
 * damage stages shown before that.
 */
#include "enemies/bosses/wreckage.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

void SetLoose(PhysicsBody& part, bool loose) {
    part.Get<Collider>()->SetEnabled(loose);
    part.SetKinematic(!loose);
    part.SetUsesGravity(loose);
}

}  // namespace

void HoldParts(const std::vector<Ref<PhysicsBody>>& parts) {
    for (const Ref<PhysicsBody>& part : parts) SetLoose(*part, false);
}

void ThrowPart(Ref<PhysicsBody> part, Vec3 impulse, Vec3 torque) {
    // Set loose first, because a kinematic body doesn't respond to impulses.
    SetLoose(*part, true);
    part->AddImpulse(impulse);
    part->AddTorqueImpulse(torque);
}

void BlowUp(const std::vector<Ref<Collider>>& hitColliders, const std::vector<Ref<ParticleEmitter>>& effects) {
    for (const Ref<Collider>& collider : hitColliders) collider->SetEnabled(false);
    for (const Ref<ParticleEmitter>& effect : effects) effect->Play();
    PlaySound(AudioID::ExplosionBarrel);
}

std::optional<int> DamageStages::Next(float percentLeft) {
    // With a step of 40 the first stage is due at 60 percent left and the second at 20. A drop
    // straight to 10 returns 0 now and 1 on the next call.
    if (100 - percentLeft < step * static_cast<float>(shown + 1)) return std::nullopt;
    return shown++;
}

}  // namespace duskline
