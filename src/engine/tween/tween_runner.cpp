/*
 * Holds the tweens that run on their own and moves them forward once per Tweens phase. Add stores
 * a new tween, Step advances it by scaled or real time, and tweens that are killed or taken into a
 * sequence leave the list when the step ends.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/game_time.h"

namespace duskline {

std::shared_ptr<TweenState> TweenRunner::Add(Lifetime owner, Lifetime target, float seconds) {
    const auto tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner;
    tween->target = target;
    tween->seconds = std::max(0.0f, seconds);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Select(const std::function<bool(const TweenState&)>& test) const {
    std::vector<std::shared_ptr<TweenState>> selected;
    for (const auto& tween : tweens) {
        if (!tween->nested && !tween->IsGone() && test(*tween)) selected.push_back(tween);
    }
    return selected;
}

void TweenRunner::Step(Phase phase) {
    if (phase != Phase::Tweens) return;
    const float delta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // The count is taken first, so tweens that callbacks add during this step wait for the next
    // one.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        const float step = tween.unscaled ? realDelta : delta;
        if (tween.nested) continue;
        if (tween.IsGone()) {
            tween.Kill();
        } else if (!tween.paused && step > 0) {
            tween.AdvanceTo(tween.clock + step);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

}  // namespace duskline
