#pragma once

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_state.h"

namespace duskline {

/// Owns the tweens that are in no sequence, and updates them in the order they were made.
class TweenRunner final : public Service {
public:
    std::shared_ptr<TweenState> Add(Lifetime owner, Lifetime target, float seconds);
    /// The running tweens that pass the test, as they are now.
    std::vector<std::shared_ptr<TweenState>> Select(const std::function<bool(const TweenState&)>& test) const;
    void Clear() { tweens.clear(); }
    void Step(Phase phase) override;

    /// Shakes are only seen, so they leave the game's own stream alone.
    RandomStream shakes;

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace duskline
