#pragma once

#include "core/waves/movement_type.h"
#include "engine/engine.h"

namespace duskline {

class Animator;
class ZombieAnimationEventReceiver;

/// A zombie's vocabulary of moves, on the graph animations/zombie.
class ZombieAnimationController final : public Component {
public:
    enum class ZombieAnimationLayer { Idle, Movement, Crawl, Hit, Attack, Death };

    /// 0 standing, 0.2 walking, 0.5 hurrying or crawling, 1 running.
    float GetMoveVelocity() const;
    bool IsRunning() const;
    void PlayGait(MovementType gait);
    void PlayWalkAnimation();
    void PlayFastWalkAnimation();
    void PlayRunAnimation();
    void StopMoveAnimation();
    /// Each from 1 to 2.
    void SetWalkSpeedMultiplier(float multiplier);
    void SetFastWalkSpeedMultiplier(float multiplier);

    void PlayAttackAnimation();
    void PlayScreamAnimation() { Trigger("scream"); }
    void PlayThrowAnimation() { Trigger("throw"); }
    /// Starts at most one knock-back in 0.8 s. The completion runs when the one that is playing ends, or else at once.
    void PlayHitReactionAnimation(Callback<> onComplete = {});
    void PlayDeadAnimation() { Trigger("dead"); }
    void DisableAnimator();

    /// For good. One that was standing still claws from where it falls.
    void PlayCrawling();
    void PlayLayOnFloor();
    void PlayGetUpFromCrawl(Callback<> onComplete);
    void SetLayerWeight(ZombieAnimationLayer layer, float weight);

    Ref<ZombieAnimationEventReceiver> zombieAnimationEventReceiver;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void PickVariants();
    /// The type's own clip if it has one, else any of the common ones.
    float PickClip(int commonCount) const;
    void Move(float velocity);
    void Trigger(std::string_view name);
    void OnGetAlert();
    void OnKnockBackComplete();
    void OnStandUp();

    Ref<Animator> animator;
    int idleClipCount = 4;
    int walkClipCount = 4;
    int fastWalkClipCount = 4;
    int runClipCount = 4;
    int attackClipCount = 4;
    int deathClipCount = 4;
    /// Where the walk, run and attack blends hold this type's own clips; 0 for a type without any.
    int ownClipIndex = 0;
    /// From 0, a flinch, to 1, thrown back a step.
    float knockBack = 0;

    std::vector<Callback<>> knockBackCompletions;
    Callback<> standUpCompletion;
    Tween crawlFade;
    float nextHitReactionTime = 0;
    bool isAlert = false;
    bool isMaimed = false;
    bool isKnockBackAnimationComplete = true;
};

}  // namespace duskline
