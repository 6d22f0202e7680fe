/*
 * Turns the moves asked of a zombie into parameters, triggers and layer weights of its animator.
 * Gaits are values of one velocity parameter, while clip variants are drawn at random unless the
 * type has its own. Completions for a knock-back or for standing up are kept here until the
 * matching clip event comes in from the event receiver. Losing a leg sets a flag that is never
 * cleared, and from then on the zombie cannot stand up.
 */
#include "enemies/zombies/zombie_animation_controller.h"

#include "enemies/zombies/zombie_animation_event_receiver.h"
#include "engine/animation/animator.h"

namespace duskline {
namespace {

constexpr float walkVelocity = 0.2f;
constexpr float fastWalkVelocity = 0.5f;
constexpr float runVelocity = 1;
constexpr float alertIdleIndex = 5;
constexpr float alertDelay = 1;
constexpr float hitReactionInterval = 0.8f;
constexpr float crawlFadeSeconds = 1;

float AnyOf(int clipCount) {
    return static_cast<float>(Random::Int(0, clipCount));
}

// A multiplier of 0.6 plays at 1 and one of 3 at 2, so it can quicken a gait but never slow it.
float ClampSpeed(float multiplier) {
    return std::clamp(multiplier, 1.0f, 2.0f);
}

}  // namespace

REGISTER_COMPONENT(ZombieAnimationController);

void ZombieAnimationController::Describe(Fields& fields) {
    fields.Required("Animator", animator);
    fields.Required("zombieAnimationEventReceiver", zombieAnimationEventReceiver);
    fields.Optional("idleClipCount", idleClipCount);
    fields.Optional("walkClipCount", walkClipCount);
    fields.Optional("fastWalkClipCount", fastWalkClipCount);
    fields.Optional("runClipCount", runClipCount);
    fields.Optional("attackClipCount", attackClipCount);
    fields.Optional("deathClipCount", deathClipCount);
    fields.Optional("ownClipIndex", ownClipIndex);
    fields.Optional("knockBack", knockBack);
}

void ZombieAnimationController::OnCreate() {
    zombieAnimationEventReceiver->OnKnockBackCompleteEvent.Subscribe(this,
                                                                     &ZombieAnimationController::OnKnockBackComplete);
    zombieAnimationEventReceiver->OnStandUpEvent.Subscribe(this, &ZombieAnimationController::OnStandUp);
    // The zombie travels by its clips: the event receiver passes this root motion on, and
    // ZombieBehaviour applies it.
    animator->rootMotion = true;
    animator->SetFloat("knockBack", knockBack);
    PickVariants();
}

// Drawn once, so a zombie keeps its idle, gait and death clips, while the attack clip is drawn
// anew for each strike.
void ZombieAnimationController::PickVariants() {
    animator->SetFloat("idleOffset", Random::Value());
    animator->SetFloat("randIdleIndex", AnyOf(idleClipCount));
    animator->SetFloat("randFastWalkIndex", AnyOf(fastWalkClipCount));
    animator->SetFloat("randWalkIndex", PickClip(walkClipCount));
    animator->SetFloat("randRunIndex", PickClip(runClipCount));
    animator->SetFloat("deathIndex", AnyOf(deathClipCount));
    // A type's own clips suit its lopsided body, and are not mirrored.
    animator->SetBool("mirror", ownClipIndex == 0 && Random::Value() > 0.5f);
}

// With ownClipIndex at 5 the walk, run and attack indices are all 5. Idle, fast walk and death go
// through AnyOf and ignore it.
float ZombieAnimationController::PickClip(int commonCount) const {
    return ownClipIndex != 0 ? static_cast<float>(ownClipIndex) : AnyOf(commonCount);
}

float ZombieAnimationController::GetMoveVelocity() const {
    return animator->GetFloat("velocity");
}

// The comparison is strict, so hurrying or crawling at 0.5 does not count as running.
bool ZombieAnimationController::IsRunning() const {
    return GetMoveVelocity() > fastWalkVelocity;
}

void ZombieAnimationController::PlayGait(MovementType gait) {
    switch (gait) {
        case MovementType::Walk: return PlayWalkAnimation();
        case MovementType::FastWalk: return PlayFastWalkAnimation();
        case MovementType::Run: return PlayRunAnimation();
    }
}

void ZombieAnimationController::PlayWalkAnimation() {
    Move(walkVelocity);
}

void ZombieAnimationController::PlayFastWalkAnimation() {
    Move(fastWalkVelocity);
}

void ZombieAnimationController::PlayRunAnimation() {
    Move(runVelocity);
}

void ZombieAnimationController::StopMoveAnimation() {
    animator->SetFloat("velocity", 0);
}

void ZombieAnimationController::Move(float velocity) {
    animator->SetFloat("velocity", velocity);
    OnGetAlert();
}

// The exchange returns the old flag, so only the first move schedules the change of idle; later
// ones leave at once.
void ZombieAnimationController::OnGetAlert() {
    if (std::exchange(isAlert, true)) return;
    Tweens().DelayedCall(alertDelay, [this] { animator->SetFloat("randIdleIndex", alertIdleIndex); }).Unscaled();
}

void ZombieAnimationController::SetWalkSpeedMultiplier(float multiplier) {
    animator->SetFloat("walkSpeedMultiplier", ClampSpeed(multiplier));
}

void ZombieAnimationController::SetFastWalkSpeedMultiplier(float multiplier) {
    animator->SetFloat("fastWalkSpeedMultiplier", ClampSpeed(multiplier));
}

void ZombieAnimationController::PlayAttackAnimation() {
    animator->SetFloat("randAttackIndex", PickClip(attackClipCount));
    Trigger("attack");
}

// Suppose a hit at 10.0 s starts a clip that ends at 10.5 s. A hit at 10.3 s starts nothing and
// its completion waits for that end; one at 10.6 s completes at once, since the next clip may not
// start before 10.8 s. ZombieBehaviour passes no completion, so an empty Callback has to be
// callable here.
void ZombieAnimationController::PlayHitReactionAnimation(Callback<> onComplete) {
    if (isKnockBackAnimationComplete) {
        if (Time::Now() < nextHitReactionTime) return onComplete();
        nextHitReactionTime = Time::Now() + hitReactionInterval;
        isKnockBackAnimationComplete = false;
        Trigger("hit");
    }
    if (onComplete) knockBackCompletions.push_back(std::move(onComplete));
}

void ZombieAnimationController::OnKnockBackComplete() {
    isKnockBackAnimationComplete = true;
    // The list is emptied before the completions run, so one that asks for another hit reaction
    // adds to the new list and not to the one being walked through. The flag is already set by
    // then.
    for (const Callback<>& completion : std::exchange(knockBackCompletions, {})) completion();
}

void ZombieAnimationController::DisableAnimator() {
    animator->SetEnabled(false);
}

// The fade is killed first, or it would go on drawing the crawl layer's weight down to 0. A moving
// zombie changes to 0.5, a standing one stays at 0. A pending stand-up completion is run here,
// because OnStandUp ignores the maimed and whoever waits for it would be stuck.
void ZombieAnimationController::PlayCrawling() {
    isMaimed = true;
    crawlFade.Kill();
    SetLayerWeight(ZombieAnimationLayer::Crawl, 1);
    animator->SetBool("isCrawling", true);
    animator->SetBool("isMaimed", true);
    if (GetMoveVelocity() > 0) animator->SetFloat("velocity", fastWalkVelocity);
    // One that was getting up never will.
    std::exchange(standUpCompletion, {})();
}

// Sets isCrawling but not isMaimed, which is why a zombie that lies down this way can still get
// up.
void ZombieAnimationController::PlayLayOnFloor() {
    StopMoveAnimation();
    animator->SetBool("isCrawling", true);
}

// One that has lost a leg while lying skips the clip and completes at once, so it sets off
// crawling.
void ZombieAnimationController::PlayGetUpFromCrawl(Callback<> onComplete) {
    if (isMaimed) return onComplete();
    standUpCompletion = std::move(onComplete);
    SetLayerWeight(ZombieAnimationLayer::Crawl, 1);
    StopMoveAnimation();
    animator->SetBool("isCrawling", false);
    Trigger("standUp");
}

void ZombieAnimationController::OnStandUp() {
    if (isMaimed) return;
    // The completion runs before the fade starts, so the zombie may already walk while the crawl
    // layer fades out over a second.
    std::exchange(standUpCompletion, {})();
    crawlFade = Tweens().Value(1, 0, crawlFadeSeconds,
                               [this](float weight) { SetLayerWeight(ZombieAnimationLayer::Crawl, weight); });
}

void ZombieAnimationController::SetLayerWeight(ZombieAnimationLayer layer, float weight) {
    // The enum value is the layer's index, Crawl being 2, so the order of the enum has to match
    // the layers of the graph.
    animator->SetLayerWeight(static_cast<int>(layer), weight);
}

void ZombieAnimationController::Trigger(std::string_view name) {
    animator->SetTrigger(name);
}

}  // namespace duskline
