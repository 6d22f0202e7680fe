/*
 * Runs routines and delayed calls as entries of one list, told apart by whether run.routine is
 * set. Start resumes a new routine at once, up to its first wait, while Delay only records a due
 * time. In the Routines phase Step advances the entries that are due. Stopping merely sets ended,
 * and the entry is removed at the end of such a step.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/frame_clock.h"

namespace duskline {
namespace {

/// Sixty frames of 1/60 s count as a whole second, whatever the rounding.
constexpr double timeTolerance = 1e-5;

bool IsDue(const RoutineRun& run) {
    const FrameClock& clock = Use<FrameClock>();
    // The frame test makes even a wait of 0 seconds last until a later frame, which also keeps
    // Step from advancing a call queued during its own loop. With the tolerance, a clock at
    // 0.999995 meets a due time of 1.
    return clock.frame > run.sinceFrame && (run.realTime ? clock.realNow : clock.now) + timeTolerance >= run.due;
}

}  // namespace

void RoutineRun::WaitFor(float seconds, bool onRealTime) {
    const FrameClock& clock = Use<FrameClock>();
    realTime = onRealTime;
    due = (realTime ? clock.realNow : clock.now) + seconds;
    sinceFrame = clock.frame;
}

void RoutineWait::await_suspend(Routine::Frame waiting) {
    RoutineRun& run = *waiting.promise().run;
    run.waiting = waiting;
    run.condition = std::move(condition);
    run.WaitFor(seconds, realTime);
}

bool Job::IsRunning() const {
    const auto running = run.lock();
    return running && !running->IsOver();
}

void Job::Stop() const {
    if (const auto running = run.lock()) running->ended = true;
}

Job Scheduler::Start(Component& owner, Routine routine) {
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->owner = &owner;
    // Set before Resume, because await_suspend finds the run through the promise.
    routine.frame.promise().run = run.get();
    run->waiting = routine.frame;
    run->routine.emplace(std::move(routine));
    Guarded(&owner, [&] { Resume(*run); });
    return Job(run);
}

Job Scheduler::Delay(Component& owner, float seconds, bool realTime, std::function<void()> call) {
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->owner = &owner;
    run->call = std::move(call);
    run->WaitFor(seconds, realTime);
    return Job(run);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& run : runs) run->ended |= run->routine && run->owner == &owner;
}

void Scheduler::StopRoutinesOfInactiveObjects() {
    // Delayed calls have no routine, so they keep going on inactive objects.
    for (const auto& run : runs) run->ended |= run->routine && run->owner && !run->owner->IsActive();
}

void Scheduler::CancelDelayedCalls(const Component& owner) {
    for (const auto& run : runs) run->ended |= !run->routine && run->owner == &owner;
}

void Scheduler::Step(Phase phase) {
    if (phase != Phase::Routines) return;
    // Indexed and bounded by the current size, because advancing a run may append others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (run.IsOver() || !IsDue(run)) continue;
        try {
            Advance(run);
        } catch (const std::exception& failure) {
            run.ended = true;
            ReportFailure(run.owner, failure);
        }
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

void Scheduler::Advance(RoutineRun& run) {
    if (!run.routine) {
        run.ended = true;
        if (run.call) run.call();
    } else if (!run.condition || run.condition()) {
        // Until the condition holds, due stays as it was, so the condition is tested again at each
        // step.
        Resume(run);
    }
}

void Scheduler::Resume(RoutineRun& run) {
    run.waiting.resume();
    if (!run.routine->frame.done()) return;
    // Marked first, so the run counts as over even if await_resume throws.
    run.ended = true;
    run.routine->await_resume();
}

}  // namespace duskline
