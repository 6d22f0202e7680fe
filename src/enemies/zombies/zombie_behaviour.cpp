#include "enemies/zombies/zombie_behaviour.h"

#include "enemies/zombies/body_limb_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_animation_event_receiver.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/mesh_renderer.h"

namespace duskline {
namespace {

/// A runner drops to a walk this many metres before its goal.
constexpr float slowingDistance = 1;
constexpr float flinchThreshold = 0.7f;
constexpr Color deadTint{0.4f, 0.4f, 0.4f, 0.4f};

}  // namespace

REGISTER_COMPONENT(ZombieBehaviour);

void ZombieBehaviour::Describe(Fields& fields) {
    fields.Required("zombieAnimationController", zombieAnimationController);
    fields.Required("_agent", _agent);
    fields.Required("headBoneTransform", headBoneTransform);
    fields.Optional("spawnParticle", spawnParticle);
    fields.Optional("meshRenderers", meshRenderers);
}

void ZombieBehaviour::OnCreate() {
    _agent->movesObject = false;
    _agent->turnsObject = true;
    zombieAnimationController->zombieAnimationEventReceiver->OnAnimatorMoveEvent.Subscribe(
        this, &ZombieBehaviour::OnAnimatorMoveUpdate);
    if (const auto limbs = Get<BodyLimbBehaviour>())
        limbs->OnFirstLegDetachEvent.Subscribe(this, &ZombieBehaviour::OnCrawl);
}

void ZombieBehaviour::OnEnable() {
    if (spawnParticle) spawnParticle->Play();
}

void ZombieBehaviour::MoveTowardsToUsingNavMash(Vec3 target, Callback<> onComplete) {
    SetAgentDestination(target, {this, [this, onComplete = std::move(onComplete)] {
                                     zombieAnimationController->StopMoveAnimation();
                                     onComplete();
                                 }});
}

void ZombieBehaviour::SetAgentDestination(Vec3 destination, Callback<> onComplete) {
    SetActive(true);
    KillTweens(GetTransform());
    _targetPosition = destination;
    OnComplete = std::move(onComplete);
    _agent->SetEnabled(true);
    hasPath = _agent->SetDestination(destination);
    _isAgentMoving = true;
}

void ZombieBehaviour::OnUpdate() {
    if (!_isAgentMoving) return;
    // Off the mesh nothing steers it, and its clips would carry it out of the level.
    if (!hasPath) GetTransform()->SetForward(Flat(_targetPosition - GetTransform()->Position()));
    if (_agent->RemainingDistance() <= slowingDistance && zombieAnimationController->IsRunning()) {
        zombieAnimationController->PlayWalkAnimation();
    }
    if (!HasArrived()) return;
    _isAgentMoving = false;
    OnAgentReachDestination();
}

bool ZombieBehaviour::HasArrived() const {
    const bool isAtEndOfPath = hasPath && _agent->RemainingDistance() < _agent->stoppingDistance;
    return isAtEndOfPath || Length(Flat(_targetPosition - GetTransform()->Position())) < _agent->stoppingDistance;
}

void ZombieBehaviour::OnAgentReachDestination() {
    std::exchange(OnComplete, {})();
}

void ZombieBehaviour::OnAnimatorMoveUpdate(Vec3 travel) {
    _agent->SetNextPosition(GetTransform()->Position() + Flat(travel));
    Vec3 position = GetTransform()->Position() + Flat(travel);
    position.y = _agent->NextPosition().y;
    GetTransform()->SetPosition(position);
}

void ZombieBehaviour::ResetAgent() {
    _isAgentMoving = false;
    _agent->SetEnabled(false);
}

void ZombieBehaviour::OnAttack() {
    zombieAnimationController->PlayAttackAnimation();
}

void ZombieBehaviour::OnGettingHit() {
    if (Random::Value() > flinchThreshold) zombieAnimationController->PlayHitReactionAnimation();
}

void ZombieBehaviour::OnCrawl(Ref<Transform> maimed) {
    if (maimed != GetTransform()) return;
    isZombieOnCrawling = true;
    zombieAnimationController->PlayCrawling();
}

void ZombieBehaviour::OnDead(bool playDeadAnim) {
    ResetAgent();
    if (playDeadAnim) {
        zombieAnimationController->PlayDeadAnimation();
    } else {
        zombieAnimationController->DisableAnimator();
    }
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (renderer) renderer->properties.SetColor("_Tint", deadTint);
    }
    OnDeathEvent.Raise();
}

}  // namespace duskline
