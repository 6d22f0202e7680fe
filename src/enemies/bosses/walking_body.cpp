/*
 * Walks a boss to a point on the navigation mesh and reports how it went, and handles its turns
 * and its death. One walk and one turn run at a time, a new one replacing the old. After
 * PlayDeadAniamtion, further walks are refused without a callback.
 */
#include "enemies/bosses/walking_body.h"

#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"

namespace duskline {
namespace {

// In metres.
constexpr float meshTolerance = 0.2f;
constexpr float arrivalDistance = 0.5f;
constexpr float wanderRadius = 3;

}  // namespace

void WalkingBody::Describe(Fields& fields) {
    fields.Required("animator", animator);
    fields.Required("navMeshAgent", navMeshAgent);
    fields.Required("moveSpeed", moveSpeed);
}

void WalkingBody::MoveToPoint(Vec3 targetPosition, Callback<bool> onComplete) {
    if (isDead) return;
    moveRoutine.Stop();
    // Arrival is measured in three dimensions, so a goal well above or below the body might never
    // come within reach.
    targetPosition.y = GetTransform()->Position().y;
    navMeshAgent->SetEnabled(true);
    navMeshAgent->speed = moveSpeed;
    const bool canGo = Navigation::NearestPoint(targetPosition, meshTolerance) &&
                       Navigation::CanWalk(GetTransform()->Position(), targetPosition, arrivalDistance) &&
                       navMeshAgent->SetDestination(targetPosition);
    // Runs the callback before this method returns. A walk already under way has been stopped by
    // then, and its own callback is dropped.
    if (!canGo) return onComplete(false);
    moveRoutine = StartRoutine(Walk(targetPosition, onComplete));
}

Routine WalkingBody::Walk(Vec3 goal, Callback<bool> onComplete) {
    // Waits a frame before the first test, so even a goal underfoot is reported later and not from
    // inside MoveToPoint.
    do {
        co_await NextFrame();
    } while (Distance(GetTransform()->Position(), goal) > arrivalDistance);
    // Cleared before the callback, which may start another walk and store its routine here.
    moveRoutine = {};
    onComplete(true);
}

Vec3 WalkingBody::RandomPointNearby() const {
    const Vec3 here = GetTransform()->Position();
    const Vec2 step = Random::InsideCircle() * wanderRadius;
    // Rounds up, so 2.4 becomes 3 and the point can lie a little outside the radius.
    return {std::ceil(here.x + step.x), here.y, std::ceil(here.z + step.y)};
}

Tween WalkingBody::TurnTo(Vec3 point, float seconds) {
    turnTween.Kill();
    return turnTween = Tweens().LookAt(this, point, seconds, true);
}

void WalkingBody::PlayDeadAniamtion(int layer) {
    isDead = true;
    moveRoutine.Stop();
    CancelDelayedCalls();
    turnTween.Kill();
    navMeshAgent->SetEnabled(false);
    SetEnabled(false);
    animator->SetLayerWeight(layer, 1);
    animator->SetTrigger("isDead");
}

}  // namespace duskline
