/*
 * Runs one tween or sequence along its clock. AdvanceTo waits out the delay and calls Play, which
 * splits the time into whole passes and a remainder; Show turns that into eased progress and
 * either applies it or hands it to the entries, whose tweens go through AdvanceTo in turn.
 * Callbacks may kill or rewind the tween in mid-update, so the steps that follow them check IsGone
 * and `run`. Start reads the start value once, and later runs after a Rewind use it again.
 */
#include "engine/tween/tween_state.h"

#include <limits>
#include <utility>

namespace duskline {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();
/// Sixty frames of 1/60 s count as a whole second, whatever the rounding.
constexpr double timeTolerance = 1e-5;

}  // namespace

// The sequence grows to cover the entry: a tween at 3 with a delay of 0.5 and two passes of 1 s
// ends at 5.5. Endless loops are cut to one pass, as the length must be finite. A speed-based
// tween has to start now, since its length depends on its start value.
void TweenState::Insert(Entry entry) {
    float length = 0;
    if (TweenState* inner = entry.tween.get()) {
        inner->nested = true;
        inner->loops = std::max(inner->loops, 1);
        if (inner->speedBased) inner->Start();
        length = inner->LeadIn() + inner->PassSeconds() * static_cast<float>(inner->loops);
    }
    seconds = std::max(seconds, entry.at + length);
    // upper_bound puts it after entries of the same time, so those keep the order of their
    // insertion.
    entries.insert(std::ranges::upper_bound(entries, entry.at, {}, &Entry::at), std::move(entry));
}

void TweenState::AdvanceTo(double time) {
    if (updating || complete || IsGone()) return;
    clock = time;
    if (time + timeTolerance < LeadIn()) return;
    updating = true;
    try {
        Play(std::max(0.0, time - LeadIn()));
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
        Kill();
    }
    updating = false;
}

void TweenState::Play(double time) {
    const auto interrupted = [this, thisRun = run] { return IsGone() || run != thisRun; };
    if (!std::exchange(started, true)) {
        Notify(onStart);
        if (interrupted()) return;
        Start();
    }
    const double length = PassSeconds();
    const bool ends = loops >= 0 && time + timeTolerance >= length * loops;
    // With three loops of 1 s, a time of 2.5 finishes passes 0 and 1, each with its onLoop, then
    // shows 0.5 s of pass 2.
    const int lastPass = ends ? loops - 1 : length > 0 ? static_cast<int>((time + timeTolerance) / length) : pass + 1;
    while (pass < lastPass) {
        Show(PassSeconds());
        if (!interrupted()) Notify(onLoop);
        if (interrupted()) return;
        ++pass;
        // Odd yoyo passes run back through the entries, so only an even pass needs them rewound.
        if (loopKind != Loop::Yoyo || pass % 2 == 0) RewindEntries();
    }
    // An endless loop of no length makes one pass a frame.
    if (ends || length > 0) Show(ends ? PassSeconds() : static_cast<float>(std::max(0.0, time - length * pass)));
    if (!interrupted()) Notify(onUpdate);
    if (!ends || interrupted()) return;
    complete = true;
    Notify(onLoop);
    if (!interrupted()) Notify(onComplete);
    if (!interrupted() && !keepAlive && !nested) Kill();
}

void TweenState::Start() {
    if (!begin) return;
    motion = std::exchange(begin, {})(*this);
    // Until now `seconds` held a speed: a distance of 10 at 5 a second becomes 2 s.
    if (speedBased) seconds = seconds > 0 ? motion.distance / seconds : 0;
}

void TweenState::Show(float secondsIntoPass) {
    elapsed = secondsIntoPass;
    const bool backwards = loopKind == Loop::Yoyo && pass % 2 == 1;
    const float position = backwards ? PassSeconds() - secondsIntoPass : secondsIntoPass;
    if (backwards) {
        ShowWithoutCallbacks(position);
    } else if (isSequence) {
        PlayEntries(EasedProgress(position) * PassSeconds() - delay);
    } else if (motion.apply) {
        motion.apply(EasedProgress(position) + (loopKind == Loop::Incremental ? static_cast<float>(pass) : 0));
    }
}

// By index, and with the tween held: a call may add entries.
void TweenState::PlayEntries(float position) {
    const int thisRun = run;
    // The end of a pass finishes all entries, whatever the rounding; inner tweens get an infinite
    // time, which completes all their loops.
    const bool atEnd = elapsed >= PassSeconds();
    for (std::size_t i = 0; i < entries.size() && run == thisRun && !IsGone(); ++i) {
        if (!atEnd && entries[i].at > position + timeTolerance) return;
        if (const auto inner = entries[i].tween) {
            inner->AdvanceTo(atEnd ? endless : position - entries[i].at);
        } else if (!std::exchange(entries[i].called, true)) {
            Notify(entries[i].call);
        }
    }
}

void TweenState::ShowWithoutCallbacks(float time) {
    if (!started || IsGone()) return;
    const float progress = EasedProgress(time);
    if (motion.apply) motion.apply(progress);
    // Last to first, so that where entries share a value the earliest one writes last.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (!entry->tween) continue;
        const float inner = progress * PassSeconds() - delay - entry->at - entry->tween->LeadIn();
        if (inner < 0 && entry->tween->elapsed == 0) continue;
        entry->tween->elapsed = std::clamp(inner, 0.0f, entry->tween->PassSeconds());
        entry->tween->ShowWithoutCallbacks(entry->tween->elapsed);
    }
}

void TweenState::Rewind() {
    if (IsGone()) return;
    if (motion.apply) motion.apply(0);
    RewindEntries();
    clock = elapsed = 0;
    pass = 0;
    complete = false;
    ++run;
}

void TweenState::RewindEntries() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        entry->called = false;
        if (entry->tween) entry->tween->Rewind();
    }
}

void TweenState::Kill() {
    if (std::exchange(killed, true)) return;
    for (const Entry& entry : entries) {
        if (entry.tween) entry.tween->Kill();
    }
    Notify(onKill);
}

float TweenState::EasedProgress(float secondsIntoPass) const {
    const float t = PassSeconds() > 0 ? Clamp01(secondsIntoPass / PassSeconds()) : 1;
    return easeCurve ? easeCurve->Evaluate(t * easeCurve->Duration()) : Eased(ease, t, overshoot);
}

void TweenState::Notify(const Tween::Action& action) const {
    if (action && owner.IsAlive()) Guarded(owner, Tween::Action(action));
}

}  // namespace duskline
