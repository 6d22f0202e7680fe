#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace duskline {

struct RoutineRun;

/// A function that waits across frames with `co_await`; hand it to Component::StartRoutine, or await it from another.
/// Write routines as methods that take their arguments by value: a lambda's captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller ? ended.promise().caller : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().run = caller.promise().run;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits. It goes on in a later frame's routine phase, unless an Until already holds.
class [[nodiscard]] RoutineWait {
public:
    RoutineWait(float seconds, bool realTime, std::function<bool()> condition = {})
        : seconds(seconds), realTime(realTime), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    float seconds;
    bool realTime;
    std::function<bool()> condition;
};

inline RoutineWait Seconds(float seconds) {
    return {seconds, false};
}
inline RoutineWait RealSeconds(float seconds) {
    return {seconds, true};
}
inline RoutineWait NextFrame() {
    return {0, true};
}
/// Capture by reference, or only `this` and Refs: g++ 12 mishandles other captures inside a co_await.
inline RoutineWait Until(std::function<bool()> condition) {
    return {0, true, std::move(condition)};
}

/// A started routine or a delayed call. An empty or stale handle is harmless.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace duskline
