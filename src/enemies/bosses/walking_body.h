#pragma once

#include "engine/engine.h"

namespace duskline {

class Animator;
class NavigationAgent;

/// The body of a boss that walks the navigation mesh. Its controller, on the same object, decides what it does.
class WalkingBody : public Component {
public:
    /// Reports true on arrival, and false at once for a place off the mesh. The height of `targetPosition` is ignored.
    void MoveToPoint(Vec3 targetPosition, Callback<bool> onComplete);

    void SetTarget(Ref<Transform> target) { targetTransform = target; }

    /// What it turns to.
    Ref<Transform> targetTransform;

protected:
    void Describe(Fields& fields) override;

    /// Turns about the vertical; an earlier turn is dropped with its completion.
    Tween TurnTo(Vec3 point, float seconds);
    /// A point a few metres away, on whole coordinates.
    Vec3 RandomPointNearby() const;
    /// Stops it for good, and plays the death state on that layer.
    void PlayDeadAniamtion(int layer);

    Ref<Animator> animator;
    Ref<NavigationAgent> navMeshAgent;
    /// Metres a second.
    float moveSpeed = 1;
    bool isDead = false;

private:
    Routine Walk(Vec3 goal, Callback<bool> onComplete);

    Job moveRoutine;
    Tween turnTween;
};

}  // namespace duskline
