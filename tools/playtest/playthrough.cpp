/*
 * Steps the game at a fixed rate and stops the script once an error is logged. Game time passes in
 * Frame, which Launch, LoadScene, Wait and WaitUntil go through, so the frame count, statistics,
 * camera watch and error check stay in step. The clock derives from the frame count in the
 * RunState, which lets it carry on after a relaunch.
 */
#include "playtest/playthrough.h"

#include "engine/content/content_files.h"
#include "engine/platform/device_rating.h"
#include "engine/render/frame_renderer.h"

namespace duskline {
namespace {

constexpr char firstScene[] = "CommonScene";

template <class Work>
float MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Settings reads state, so state has to stay declared ahead of runtime in the class: members are
// initialised in that order.
Playthrough::Playthrough(RunState initial) : state(std::move(initial)), runtime(Settings()) {
    Device::SetRating(TypicalDevice(state.quality));
    Device::SetReachable(state.reachable);
    Use<Graphics>().preset = state.quality;
    Use<Publisher>().SetAdOutcome(state.ads);
    Use<Publisher>().OnReportEvent.Subscribe(this, &Playthrough::Record);
}

RuntimeSettings Playthrough::Settings() const {
    RuntimeSettings settings{.dataFolder = state.dataFolder,
                             .seed = static_cast<std::uint64_t>(state.seed),
                             .screenSize = state.screenSize,
                             .debug = state.debug};
    settings.clock = [this] {
        // Multiplying before dividing keeps the whole-number result exact to the millisecond:
        // frame 90 gives 90 * 1000 / 60 = 1500 ms after the start. Dividing first would make every
        // frame 16 ms.
        return DateTime(std::chrono::milliseconds(state.clockStart + state.frames * std::milli::den / framesPerSecond));
    };
    if (!state.extraContent.empty()) settings.contentFolders = {state.extraContent, ContentFiles::DefaultFolder()};
    return settings;
}

void Playthrough::Launch() {
    if (std::exchange(launched, true)) return;
    if (state.scenes.empty()) Scenes::LoadNow(firstScene);
    for (const std::string& scene : state.scenes) Scenes::LoadNow(scene);
    Frame();
}

void Playthrough::LoadScene(const std::string& name) {
    if (!launched) {
        state.scenes.push_back(name);
        return;
    }
    Scenes::LoadNow(name);
    Frame();
}

void Playthrough::Quit() {
    // Scenes named before the launch are only queued. This loads them even if no command started
    // the game; when it already runs, Launch returns at once.
    if (!state.scenes.empty()) Launch();
    runtime.Quit();
    ExpectNoErrors();
}

void Playthrough::Frame() {
    // Counted before the step, so the clock already reads 16 ms past the start during the first
    // one.
    ++state.frames;
    stats.AddStep(MillisecondsOf([this] { runtime.Step(1.0f / framesPerSecond); }));
    if (state.drawEveryFrame) {
        const float milliseconds = MillisecondsOf([] { Use<FrameRenderer>().DrawOffscreen(); });
        stats.AddDraw(milliseconds, Use<FrameRenderer>().Counts());
    }
    if (camera.IsWatching()) camera.Measure(Seconds());
    // Comes last, so that the frame that logged the error is still in the statistics.
    ExpectNoErrors();
}

void Playthrough::Wait(float seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Frame();
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: 0.5 s allows 30 frames
    // and 31 tests, and 0 s makes one test with no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Playthrough::Record(const PublisherReport& report) {
    using Kind = PublisherReport::Kind;
    if (report.kind == Kind::interactable || report.kind == Kind::rewarded_button) return;
    // Kept in the state rather than in this object, so that reports not yet printed survive a
    // relaunch.
    state.reports.push_back({std::string(EnumName(report.kind)), report.name, report.ToJson()});
}

namespace {
// Belongs to one process; main sets it again from the state after a relaunch.
bool keepsGoing = false;
}  // namespace

void ExpectNoErrors() {
    if (Log::ErrorCount() > 0 && !keepsGoing) throw ScriptFailure("the game logged an error");
}

void KeepGoingAfterErrors() {
    keepsGoing = true;
}

}  // namespace duskline
