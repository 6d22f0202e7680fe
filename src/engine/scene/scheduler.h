#pragma once

#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace duskline {

/// A started routine, or a delayed call, and what it waits for.
struct RoutineRun {
    Ref<Component> owner;
    std::optional<Routine> routine;
    /// The innermost awaited routine, which is the one to resume.
    std::coroutine_handle<> waiting;
    std::function<void()> call;

    double due = 0;
    bool realTime = false;
    std::int64_t sinceFrame = 0;
    std::function<bool()> condition;
    bool ended = false;

    void WaitFor(float seconds, bool onRealTime);
    bool IsOver() const { return ended || !owner; }
};

/// Runs routines and delayed calls, in the order they were started.
class Scheduler final : public Service {
public:
    Job Start(Component& owner, Routine routine);
    Job Delay(Component& owner, float seconds, bool realTime, std::function<void()> call);
    void StopRoutines(const Component& owner);
    void StopRoutinesOfInactiveObjects();
    void CancelDelayedCalls(const Component& owner);
    void Clear() { runs.clear(); }
    void Step(Phase phase) override;

private:
    static void Resume(RoutineRun& run);
    static void Advance(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace duskline
