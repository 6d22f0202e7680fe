#pragma once

#include "engine/engine.h"

namespace duskline {

class MeshRenderer;
class NavigationAgent;
class ParticleEmitter;
class ZombieAnimationController;

/// A zombie's legs: its clips move it, while the agent gives the heading and the height of the ground.
class ZombieBehaviour final : public Component {
public:
    Event<> OnDeathEvent;

    /// Goes there in the gait that is playing, and stands still on arrival.
    void MoveTowardsToUsingNavMash(Vec3 target, Callback<> onComplete);
    /// The same, but the gait plays on.
    void SetAgentDestination(Vec3 destination, Callback<> onComplete);
    void OnAgentReachDestination();
    /// Stands where it is, and stays in the way of the others' agents.
    void HoldGround();
    /// Leaves the navigation altogether, as the dead do.
    void ResetAgent();
    bool IsMoving() const { return _isAgentMoving; }

    void OnAttack();
    /// Flinches, three times in ten.
    void OnGettingHit();
    void OnCrawl(Ref<Transform> maimed);
    /// Without the clip, the animator lets go of the body.
    void OnDead(bool playDeadAnim);

    Ref<ZombieAnimationController> zombieAnimationController;
    Ref<Transform> headBoneTransform;
    bool isZombieOnCrawling = false;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void OnAnimatorMoveUpdate(Vec3 travel);
    /// At its goal, or touching one that stands on it.
    bool HasArrived() const;
    bool IsGoalTaken() const;
    /// Its clips carry it up to another zombie's room, and then only along it.
    Vec3 KeepApart(Vec3 travel) const;

    Ref<NavigationAgent> _agent;
    Ref<ParticleEmitter> spawnParticle;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    Callback<> OnComplete;
    Vec3 _targetPosition;
    bool _isAgentMoving = false;
    bool hasPath = false;
};

}  // namespace duskline
