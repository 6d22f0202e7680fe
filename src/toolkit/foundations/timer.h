#pragma once

#include "engine/engine.h"

namespace duskline {

/// A countdown on scaled time. It is a tween, so CompleteAllTweens ends it.
class Timer final : public Owner {
public:
    Event<> OnTimerStart;
    Event<> OnTimerPause;
    Event<> OnTimerStop;
    /// Carries the seconds left.
    Event<float> OnTimerUpdate;
    Event<> OnTimerEnd;

    /// Starts afresh. The identity is a tag under which KillTweens finds it.
    void StartTimer(Lifetime identity = {});
    void Pause();
    void Resume();
    void StopTimer();
    void ClearSubscribers();

    float PassedTime() const { return passedTime; }
    bool isRunning() const { return running; }

    float TotalTime = 140;

private:
    Tween tween;
    float passedTime = 0;
    bool running = false;
};

}  // namespace duskline
