#pragma once

#include "engine/engine.h"
#include "engine/publisher/publisher.h"
#include "engine/render/graphics.h"

namespace duskline {

/// Everything about a run that is not the game's own, and so outlives a relaunch.
struct RunState {
    /// Something that reached the publisher, and has not been printed yet.
    struct Report {
        std::string kind;
        std::string name;
        std::string json;

        void Describe(Fields& fields);
    };

    std::string scriptName;
    /// The line being run, from 1.
    int line = 0;

    std::string dataFolder;
    /// The data folder was made for this run, and is removed after it.
    bool temporaryData = false;
    /// Searched before the game's own content.
    std::string extraContent;
    std::int64_t seed = 1;
    Vec2 screenSize{540, 960};
    RenderPreset quality = RenderPreset::Low;
    bool debug = false;
    /// A logged error does not stop the script, though it still fails the run.
    bool keepGoing = false;
    /// Logged by the processes that came before a relaunch.
    int errorsBefore = 0;

    /// What the device clock read at frame 0, in milliseconds.
    std::int64_t clockStart = 0;
    std::int64_t frames = 0;
    AdOutcome ads = AdOutcome::Reward;
    bool reachable = true;
    bool drawEveryFrame = false;
    /// The scenes that stand in for the game's first.
    std::vector<std::string> scenes;
    std::vector<Report> reports;

    void Describe(Fields& fields);
};

/// Replaces this process with a new one, which goes on with the script from this state. Nothing is shut down.
[[noreturn]] void RestartProcess(const RunState& state);
/// Reads, and removes, the file that RestartProcess names after --resume.
RunState TakeHandedOverState(const std::filesystem::path& file);

/// A new, empty folder.
std::filesystem::path MakeTemporaryFolder();

}  // namespace duskline
