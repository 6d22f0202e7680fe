#include "toolkit/foundations/timer.h"

namespace duskline {

void Timer::StartTimer(Lifetime identity) {
    tween.Kill();
    passedTime = 0;
    const auto advance = [this](float passed) {
        passedTime = passed;
        OnTimerUpdate.Raise(TotalTime - passed);
    };
    tween = TweenMaker(this).Value(0, TotalTime, TotalTime, advance).WithEase(Ease::Linear).OnComplete([this] {
        running = false;
        OnTimerEnd.Raise();
    });
    if (identity.IsSet()) tween.Tag(identity);
    OnTimerStart.Raise();
    running = true;
}

void Timer::Pause() {
    if (!tween.IsPlaying()) return;
    running = false;
    tween.Pause();
    OnTimerPause.Raise();
}

void Timer::Resume() {
    if (!tween.IsActive()) return;
    running = true;
    tween.Play();
}

void Timer::StopTimer() {
    if (!tween.IsActive()) return;
    running = false;
    tween.Kill();
    passedTime = 0;
    OnTimerStop.Raise();
}

void Timer::ClearSubscribers() {
    OnTimerStart.Clear();
    OnTimerPause.Clear();
    OnTimerUpdate.Clear();
    OnTimerEnd.Clear();
}

}  // namespace duskline
