/*
 * Carries out what the summoner's controller asks for: a walk that ends facing the target, a
 * scream with shake and sound, and a death. Walks go through WalkingBody, and the caller's
 * callback is passed along until the last step of the action runs it. The target must be set
 * before the first walk or death, because both turn towards it.
 */
#include "enemies/bosses/sumoner_boss.h"

#include "combat/camera/camera_controller.h"
#include "enemies/bosses/base_boss.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_emitter.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr int deathLayer = 1;
/// The animator's "velocity" at full speed.
constexpr float fullStride = 3;
constexpr float turnSeconds = 1;
constexpr float deathTurnSeconds = 0.6f;
constexpr float breathSeconds = 0.3f;
constexpr float screamSeconds = 2.5f;
constexpr float wanderRestSeconds = 1;

}  // namespace

REGISTER_COMPONENT(SumonerBoss);

void SumonerBoss::Describe(Fields& fields) {
    WalkingBody::Describe(fields);
    fields.Required("movingPoints", movingPoints);
    fields.Required("screamParticles", screamParticles);
}

void SumonerBoss::OnStart() {
    // Shuffled once. The legs then go through the list in that order, so no entry comes up again
    // before the others have had their turn.
    Shuffle(movingPoints);
}

void SumonerBoss::OnPhysicsStep() {
    // Scaled by the body's own top speed: at half of moveSpeed the animator gets 1.5, whatever
    // moveSpeed is. It must not be zero.
    if (navMeshAgent->IsEnabled())
        animator->SetFloat("velocity", Length(navMeshAgent->Velocity()) / moveSpeed * fullStride);
}

void SumonerBoss::MoveToRandomPosition(Callback<> onComplete) {
    // With four points the legs take entries 0, 1, 2, 3 and then 0 again. The list must not be
    // empty.
    WalkAndFaceTarget(RoutePoint(*this, movingPoints.at(legCount++ % movingPoints.size())), onComplete);
}

void SumonerBoss::DEBUG_MoveToRandomPosition() {
    const auto rest = [this] { After(wanderRestSeconds, &SumonerBoss::DEBUG_MoveToRandomPosition); };
    WalkAndFaceTarget(RandomPointNearby(), {this, [this, rest] { StartScreaming({this, rest}); }});
}

void SumonerBoss::WalkAndFaceTarget(Vec3 goal, Callback<> onComplete) {
    // The result is ignored on purpose: if the point can't be reached, the boss still turns and
    // reports completion, so its controller's loop goes on.
    MoveToPoint(goal, {this, [this, onComplete](bool) {
                           TurnTo(targetTransform->Position(), turnSeconds).OnComplete(onComplete);
                       }});
}

void SumonerBoss::StartScreaming(Callback<> onComplete) {
    ToggleScream(true);
    AfterRealTime(breathSeconds, [] {
        CameraController::Instance->ShakeCamera(2, 3, 1);
        PlaySound(AudioID::ZombieScream);
    });
    AfterRealTime(screamSeconds, [this, onComplete] {
        ToggleScream(false);
        onComplete();
    });
}

void SumonerBoss::ToggleScream(bool state) {
    for (const Ref<ParticleEmitter>& effect : screamParticles) state ? effect->Play() : effect->Stop();
    animator->SetBool("isScreaming", state);
}

void SumonerBoss::OnDeath() {
    ToggleScream(false);
    PlaySound(AudioID::BruteZombieDeath);
    PlayDeadAniamtion(deathLayer);
    // Has to follow PlayDeadAniamtion, which kills the current turn and would take this one with
    // it.
    TurnTo(targetTransform->Position(), deathTurnSeconds).Unscaled();
}

}  // namespace duskline
