#pragma once

#include <stdexcept>

#include "playtest/camera_watch.h"
#include "playtest/frame_stats.h"
#include "playtest/run_state.h"

namespace duskline {

/// A line of a script that did not hold.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game, run with no window at a fixed 1/60 s a frame. Whatever lets a frame pass throws once an error is logged.
class Playthrough final : public Owner {
public:
    static constexpr int framesPerSecond = 60;

    explicit Playthrough(RunState initial);

    /// Starts the game, unless it is running.
    void Launch();
    /// Before the launch, the scene takes the place of the game's first.
    void LoadScene(const std::string& name);
    bool IsLaunched() const { return launched; }
    /// Leaves the game as a player would.
    void Quit();

    void Frame();
    /// The player's seconds, which no time scale or suspension slows.
    void Wait(float seconds);
    /// False when the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    float Seconds() const { return static_cast<float>(state.frames) / framesPerSecond; }
    static int FramesIn(float seconds) { return RoundToInt(seconds * framesPerSecond); }

    RunState state;
    FrameStats stats;
    CameraWatch camera;

private:
    RuntimeSettings Settings() const;
    void Record(const PublisherReport& report);

    Runtime runtime;
    bool launched = false;
};

/// Throws when the game has logged an error, unless the run keeps going after errors.
void ExpectNoErrors();
/// From now on a logged error does not stop the script. It still fails the run, at its end.
void KeepGoingAfterErrors();

}  // namespace duskline
