#include "engine/tween/tween.h"

#include <limits>

#include "engine/tween/tween_runner.h"

namespace duskline {
namespace {

using Handle = std::weak_ptr<TweenState>;

/// Null for a handle that is empty or stale.
std::shared_ptr<TweenState> Lock(const Handle& handle) {
    auto state = handle.lock();
    return state && !state->IsGone() ? state : nullptr;
}

template <class Member, class Value>
Tween Set(const Handle& handle, Member TweenState::*member, Value value) {
    if (const auto state = Lock(handle)) (*state).*member = std::move(value);
    return Tween(handle);
}

Tween AddEntry(const Handle& handle, TweenState::Entry entry) {
    if (const auto sequence = Lock(handle); sequence && (entry.tween || entry.call)) sequence->Insert(std::move(entry));
    return Tween(handle);
}

/// Marks the sequence's end as the place that a Join goes to, and gives it.
float NextSlot(const Handle& handle) {
    const auto sequence = Lock(handle);
    return sequence ? sequence->lastAppendedAt = sequence->seconds : 0;
}

void Finish(TweenState& tween) {
    if (tween.loops >= 0) tween.AdvanceTo(std::numeric_limits<double>::infinity());
}

std::vector<std::shared_ptr<TweenState>> TweensOf(Lifetime target) {
    if (!target.IsAlive()) return {};
    return Use<TweenRunner>().Select(
        [=](const TweenState& tween) { return tween.target == target || tween.tag == target; });
}

}  // namespace

Tween Tween::WithEase(Ease ease, float overshoot) const {
    Set(state, &TweenState::overshoot, overshoot);
    return Set(state, &TweenState::ease, ease);
}

Tween Tween::WithEase(Curve curve) const {
    return curve.Keys().empty() ? *this : Set(state, &TweenState::easeCurve, std::move(curve));
}

Tween Tween::Delay(float seconds) const {
    return Set(state, &TweenState::delay, std::max(0.0f, seconds));
}

Tween Tween::Loops(int count, Loop kind) const {
    Set(state, &TweenState::loopKind, kind);
    return Set(state, &TweenState::loops, count == 0 ? 1 : count);
}

Tween Tween::Unscaled(bool unscaled) const {
    return Set(state, &TweenState::unscaled, unscaled);
}
Tween Tween::Relative() const {
    return Set(state, &TweenState::relative, true);
}
Tween Tween::SpeedBased() const {
    return Set(state, &TweenState::speedBased, true);
}
Tween Tween::Tag(Lifetime tag) const {
    return Set(state, &TweenState::tag, tag);
}
Tween Tween::KeepAlive() const {
    return Set(state, &TweenState::keepAlive, true);
}

Tween Tween::OnStart(Action action) const {
    return Set(state, &TweenState::onStart, std::move(action));
}
Tween Tween::OnUpdate(Action action) const {
    return Set(state, &TweenState::onUpdate, std::move(action));
}
Tween Tween::OnLoop(Action action) const {
    return Set(state, &TweenState::onLoop, std::move(action));
}
Tween Tween::OnComplete(Action action) const {
    return Set(state, &TweenState::onComplete, std::move(action));
}
Tween Tween::OnKill(Action action) const {
    return Set(state, &TweenState::onKill, std::move(action));
}

Tween Tween::Append(const Tween& tween) const {
    return Insert(NextSlot(state), tween);
}

Tween Tween::Join(const Tween& tween) const {
    const auto sequence = Lock(state);
    return Insert(sequence ? sequence->lastAppendedAt : 0, tween);
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
    return AddEntry(state, {atSeconds, Lock(tween.state)});
}

Tween Tween::Wait(float seconds) const {
    return Set(state, &TweenState::seconds, NextSlot(state) + std::max(0.0f, seconds));
}

Tween Tween::Call(Action action) const {
    return CallAt(NextSlot(state), std::move(action));
}

Tween Tween::CallAt(float atSeconds, Action action) const {
    return AddEntry(state, {.at = atSeconds, .call = std::move(action)});
}

void Tween::Kill() const {
    if (const auto tween = Lock(state)) tween->Kill();
}

void Tween::Complete() const {
    if (const auto tween = Lock(state)) Finish(*tween);
}

void Tween::Pause() const {
    Set(state, &TweenState::paused, true);
}

void Tween::Play() const {
    Set(state, &TweenState::paused, false);
}

void Tween::Restart() const {
    if (const auto tween = Lock(state)) tween->Rewind();
    Play();
}

bool Tween::IsActive() const {
    return Lock(state) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto tween = Lock(state);
    return tween && !tween->paused && !tween->complete;
}

bool Tween::IsComplete() const {
    const auto tween = Lock(state);
    return tween && tween->complete;
}

float Tween::Elapsed() const {
    const auto tween = Lock(state);
    return tween ? tween->elapsed : 0;
}

float Tween::Progress() const {
    const auto tween = Lock(state);
    return tween && tween->PassSeconds() > 0 ? tween->elapsed / tween->PassSeconds() : 0;
}

void KillTweens(Lifetime target) {
    for (const auto& tween : TweensOf(target)) tween->Kill();
}

void CompleteTweens(Lifetime target) {
    for (const auto& tween : TweensOf(target)) Finish(*tween);
}

bool IsTweening(Lifetime target) {
    return std::ranges::any_of(TweensOf(target), [](const auto& tween) { return !tween->complete; });
}

void CompleteAllTweens() {
    for (const auto& tween : Use<TweenRunner>().Select([](const TweenState&) { return true; })) Finish(*tween);
}

}  // namespace duskline
