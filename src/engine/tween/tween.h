#pragma once

#include <functional>
#include <memory>

#include "engine/core/owner.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace duskline {

struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };

/// A handle to a running tween or sequence; an empty or stale one is harmless. Settings chain, and are meant for the
/// frame the tween is made in. The callbacks may capture `this`: the tween ends with its owner and with its target.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// The default is OutQuad, and Linear for a sequence.
    Tween WithEase(Ease ease, float overshoot = defaultOvershoot) const;
    /// The curve's whole length is stretched over the tween.
    Tween WithEase(Curve curve) const;
    /// Waits once before starting. On a sequence the wait is part of every loop.
    Tween Delay(float seconds) const;
    /// That many passes in all; a negative count is endless.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween LoopForever(Loop kind = Loop::Restart) const { return Loops(-1, kind); }
    /// Runs on real time, also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// The seconds given are a speed: units (metres, degrees, ...) per second.
    Tween SpeedBased() const;
    /// A second name, beside its target, under which KillTweens and CompleteTweens find it.
    Tween Tag(Lifetime tag) const;
    /// Stays after it has ended, so that Restart works.
    Tween KeepAlive() const;

    /// Each replaces the callback set before.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs when it is removed for any reason, unless its owner is gone.
    Tween OnKill(Action action) const;

    // For sequences. A tween that is added belongs to the sequence and runs on its clock.
    Tween Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;
    Tween CallAt(float atSeconds, Action action) const;

    /// Stops it where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs its completion, and the calls a sequence has left. Does nothing to an endless loop.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Goes back to its start values and plays again.
    void Restart() const;

    /// Whether it exists: not killed, and not ended unless kept alive.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds into the current pass.
    float Elapsed() const;
    /// Elapsed as a share of the pass, 0 to 1, not eased.
    float Progress() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Each acts on the tweens whose target or tag that is. Tweens inside a sequence are left to the sequence.
void KillTweens(Lifetime target);
void CompleteTweens(Lifetime target);
bool IsTweening(Lifetime target);
/// Completes everything but the tween that is running, endless loops, and tweens made meanwhile.
void CompleteAllTweens();

}  // namespace duskline
