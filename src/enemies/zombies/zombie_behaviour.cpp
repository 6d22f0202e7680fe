/*
 * Moves a zombie by the travel of its clips while a navigation agent steers it. A destination
 * starts the agent, each update checks for arrival, and the stored completion then runs once.
 * Between those, each root motion step is flattened, trimmed so as not to push into other agents,
 * and set at the agent's height. Being hit, maimed or killed is passed on to the animation
 * controller, and death also takes the agent out of use.
 */
#include "enemies/zombies/zombie_behaviour.h"

#include "enemies/zombies/body_limb_behaviour.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_animation_event_receiver.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/mesh_renderer.h"

namespace duskline {
namespace {

/// A runner drops to a walk this many metres before its goal.
constexpr float slowingDistance = 1;
constexpr float flinchThreshold = 0.7f;
constexpr Color deadTint{0.4f, 0.4f, 0.4f, 0.4f};
/// Agents further apart in height, such as one in the air, are not in each other's way.
constexpr float sameFloorHeight = 1;
/// How near it must come to one that stands on its goal.
constexpr float touchTolerance = 0.05f;

/// The flat offset to another agent on the same floor; empty for itself and for those that keep no room.
std::optional<Vec3> OffsetTo(const NavigationAgent& self, const NavigationAgent& other, Vec3 from) {
    if (&other == &self || other.radius <= 0) return std::nullopt;
    const Vec3 offset = other.GetTransform()->Position() - from;
    if (std::abs(offset.y) > sameFloorHeight) return std::nullopt;
    return Flat(offset);
}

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
    // The clips move the object in OnAnimatorMoveUpdate; an agent that moved it as well would add
    // its own travel to theirs.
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

// The gait stops before the completion runs, because that may start the next walk, as MeleeZombie
// does on its way to a slot. The other way round, the new gait would be stopped at once.
void ZombieBehaviour::MoveTowardsToUsingNavMash(Vec3 target, Callback<> onComplete) {
    SetAgentDestination(target, {this, [this, onComplete = std::move(onComplete)] {
                                     zombieAnimationController->StopMoveAnimation();
                                     onComplete();
                                 }});
}

// A new destination replaces the old one, whose completion is dropped without being run. Tweens on
// the transform are killed so that none works against the new heading. The agent is enabled and
// released first, since HoldGround or ResetAgent may have left it stopped or disabled.
void ZombieBehaviour::SetAgentDestination(Vec3 destination, Callback<> onComplete) {
    SetActive(true);
    KillTweens(GetTransform());
    _targetPosition = destination;
    OnComplete = std::move(onComplete);
    _agent->SetEnabled(true);
    _agent->SetStopped(false);
    hasPath = _agent->SetDestination(destination);
    _isAgentMoving = true;
}

void ZombieBehaviour::OnUpdate() {
    if (!_isAgentMoving) return;
    // Off the mesh nothing steers it, and its clips would carry it out of the level.
    if (!hasPath) GetTransform()->SetForward(Flat(_targetPosition - GetTransform()->Position()));
    // Walking sets the velocity to 0.2, so IsRunning is false afterwards and the change happens
    // once.
    if (_agent->RemainingDistance() <= slowingDistance && zombieAnimationController->IsRunning()) {
        zombieAnimationController->PlayWalkAnimation();
    }
    if (!HasArrived()) return;
    // Cleared before the completion runs: a completion that sets a new destination sets the flag
    // again, and clearing it later would strand the zombie.
    _isAgentMoving = false;
    OnAgentReachDestination();
}

// The flat distance also serves when there is no path, where the remaining distance is not used.
bool ZombieBehaviour::HasArrived() const {
    const bool isAtEndOfPath = hasPath && _agent->RemainingDistance() < _agent->stoppingDistance;
    return isAtEndOfPath || Length(Flat(_targetPosition - GetTransform()->Position())) < _agent->stoppingDistance ||
           IsGoalTaken();
}

// KeepApart would hold a zombie off a goal that another occupies, and it would walk on the spot
// for good. With radii of 0.4 each the room is 0.8: if the other stands less than 0.8 from the
// goal and this one is within 0.85 of it, that counts as arrival.
bool ZombieBehaviour::IsGoalTaken() const {
    const Vec3 at = GetTransform()->Position();
    for (const NavigationAgent* other : Use<NavigationWorld>().AgentsNear(at, _agent->radius + touchTolerance)) {
        const auto offset = OffsetTo(*_agent, *other, at);
        // One that is still walking may clear the goal, so only a stopped or motionless agent can
        // take it.
        if (!offset || (other->Velocity() != Vec3{} && !other->IsStopped())) continue;
        const float room = _agent->radius + other->radius;
        const bool standsOnGoal = Length(Flat(_targetPosition - other->GetTransform()->Position())) < room;
        if (standsOnGoal && Length(*offset) <= room + touchTolerance) return true;
    }
    return false;
}

Vec3 ZombieBehaviour::KeepApart(Vec3 travel) const {
    const Vec3 at = GetTransform()->Position();
    for (const NavigationAgent* other : Use<NavigationWorld>().AgentsNear(at, _agent->radius)) {
        const auto offset = OffsetTo(*_agent, *other, at);
        const float distance = offset ? Length(*offset) : 0;
        // At a distance of zero there is no direction to divide out, so such a pair is left alone.
        if (!offset || distance >= _agent->radius + other->radius || distance <= 0) continue;
        const Vec3 towards = *offset / distance;
        // Takes away only the part of the step that leads towards the other. A step of (0.1, 0,
        // 0.1) with the other along x becomes (0, 0, 0.1). The maximum with 0 leaves a step away
        // untouched, so two that overlap can part.
        travel -= towards * std::max(Dot(travel, towards), 0.0f);
    }
    return travel;
}

void ZombieBehaviour::OnAgentReachDestination() {
    // The member is emptied before the call, so a completion can store its successor through
    // SetAgentDestination.
    std::exchange(OnComplete, {})();
}

void ZombieBehaviour::OnAnimatorMoveUpdate(Vec3 travel) {
    travel = Flat(travel);
    if (_agent->IsEnabled()) travel = KeepApart(travel);
    // The agent gets the new spot first, so that the height read back below belongs to it and not
    // to the last one.
    _agent->SetNextPosition(GetTransform()->Position() + travel);
    Vec3 position = GetTransform()->Position() + travel;
    position.y = _agent->NextPosition().y;
    GetTransform()->SetPosition(position);
}

// The agent stays enabled, unlike in ResetAgent, so KeepApart and IsGoalTaken still reckon with
// this zombie. A walk that was under way ends without its completion.
void ZombieBehaviour::HoldGround() {
    _isAgentMoving = false;
    _agent->SetEnabled(true);
    _agent->SetStopped(true);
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

// Once the flag is set, MeleeZombie strikes without the attack clip.
void ZombieBehaviour::OnCrawl(Ref<Transform> maimed) {
    if (maimed != GetTransform()) return;
    isZombieOnCrawling = true;
    zombieAnimationController->PlayCrawling();
}

// The agent goes first, so no arrival can follow the death, and the event comes last, when pose
// and tint are already set.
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
