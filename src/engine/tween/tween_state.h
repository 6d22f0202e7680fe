#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace duskline {

/// A tween or a sequence: its settings, and how far it has come.
struct TweenState {
    /// What a tween does once it has read its start value.
    struct Motion {
        /// Takes eased progress, which overshoots and incremental loops carry beyond 0..1.
        std::function<void(float)> apply;
        /// How far it goes, for a speed-based tween.
        float distance = 0;
    };

    /// A tween or a call inside a sequence.
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenState> tween;
        Tween::Action call;
        bool called = false;
    };

    /// Marks a punch or a shake, so that one which interrupts another swings about the same value.
    struct Swing {
        int property = 0;
        Vec3 rest;
    };

    Lifetime owner;
    Lifetime target;
    Lifetime tag;
    std::function<Motion(TweenState&)> begin;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    std::optional<Curve> easeCurve;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool keepAlive = false;
    Tween::Action onStart, onUpdate, onLoop, onComplete, onKill;

    bool isSequence = false;
    std::vector<Entry> entries;
    float lastAppendedAt = 0;
    bool nested = false;

    Motion motion;
    std::optional<Swing> swing;
    /// Seconds since it was made, its delay included.
    double clock = 0;
    /// Seconds into the current pass.
    float elapsed = 0;
    int pass = 0;
    /// Counts restarts, so that an update notices one made by its own callbacks.
    int run = 0;
    bool started = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool updating = false;

    bool IsGone() const { return killed || !owner.IsAlive() || (target.IsSet() && !target.IsAlive()); }
    /// The wait before the first pass; a sequence's is part of every pass instead.
    float LeadIn() const { return isSequence ? 0 : delay; }
    float PassSeconds() const { return isSequence ? delay + seconds : seconds; }

    void Insert(Entry entry);
    /// Moves forward to that reading of its clock, with every callback on the way.
    void AdvanceTo(double time);
    /// Puts the start values back, ready for another run.
    void Rewind();
    void Kill();

private:
    void Play(double time);
    void Start();
    void Show(float secondsIntoPass);
    void PlayEntries(float position);
    void ShowWithoutCallbacks(float time);
    void RewindEntries();
    float EasedProgress(float secondsIntoPass) const;
    void Notify(const Tween::Action& action) const;
};

}  // namespace duskline
