#include "engine/platform/game_program.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/format.h"
#include "engine/platform/command_line.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_rating.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/scenes.h"

namespace duskline {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int backgroundFrameRate = 10;

struct LaunchOptions {
    std::string dataFolder;
    std::optional<Vec2> size;
    std::optional<RenderPreset> quality;
    bool debug = false;
};

/// Where the desktop keeps programs' data, or empty when there is no home folder. It is only named here: the save
/// makes it, so that asking for the help leaves nothing behind.
std::filesystem::path UserDataFolder(const GameIdentity& game) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base;
    if (dataHome && *dataHome)
        base = dataHome;
    else if (home && *home)
        base = std::filesystem::path(home) / ".local/share";
    return base.empty() ? base : base / ToLower(game.title);
}

std::filesystem::path DataFolder(const GameIdentity& game, const LaunchOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    const std::filesystem::path folder = UserDataFolder(game);
    if (folder.empty()) throw std::runtime_error("there is no folder to save in; name one with --data");
    return folder;
}

void RunFrames(Window& window, Runtime& runtime) {
    for (auto last = Clock::now(); window.PumpEvents();) {
        const auto now = Clock::now();
        runtime.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        Use<FrameRenderer>().DrawToWindow();
        window.Present();
        const int rate = window.HasFocus() ? Device::FrameRate() : backgroundFrameRate;
        std::this_thread::sleep_until(now + std::chrono::microseconds(std::micro::den / rate));
    }
}

/// A folder that the save could never use stops the game, which says why; a full or read-only disk is told here, and
/// in the game's own notice once it has started.
std::filesystem::path UsableDataFolder(const GameIdentity& game, const LaunchOptions& options) {
    const std::filesystem::path folder = DataFolder(game, options);
    if (const auto problem = CheckDataFolder(folder)) {
        if (!problem->canGoOn) throw std::runtime_error(problem->what);
        std::fprintf(stderr, "%s cannot save for now: %s\n", game.title.c_str(), problem->what.c_str());
    }
    return folder;
}

/// On standard error, and in a message box for a player who started the game from the desktop. With no display to
/// show a box on, there is no box.
void TellWhyItCannotRun(const GameIdentity& game, std::string why) {
    const std::string title = game.title + " cannot run";
    std::fprintf(stderr, "%s: %s\n", title.c_str(), why.c_str());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (!why.empty()) why.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(why.front())));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), (why + ".").c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Play(const GameIdentity& game, const LaunchOptions& options) {
    const std::filesystem::path dataFolder = UsableDataFolder(game, options);
    Window window(game.title, options.size);
    Runtime runtime({.dataFolder = dataFolder,
                     .seed = std::random_device()(),
                     .screenSize = window.PixelSize(),
                     .debug = options.debug});
    Device::SetRating(options.quality ? TypicalDevice(*options.quality) : MeasureDevice());
    window.ServeDevice();
    Use<Mixer>().Connect(Speaker::OpenDevice());
    Scenes::LoadNow(game.firstScene);
    RunFrames(window, runtime);
    runtime.Quit();
}

}  // namespace

int RunGame(const GameIdentity& game, int argc, char** argv) {
    LaunchOptions options;
    CommandLine commandLine(game.title + ": drag to aim, hold to fire, let go to take cover.");
    commandLine.AddVersion(game.title + " " + game.version);
    // The folder itself, so that a player who wants to start again knows what to delete.
    const std::filesystem::path userFolder = UserDataFolder(game);
    commandLine.AddText(
        "--data", "DIR", options.dataFolder,
        Format("Where progress is kept (default: {})", userFolder.empty() ? "none; give one" : userFolder.string()));
    commandLine.AddSize(options.size, "The window's size (default: portrait, fitted to the display)");
    commandLine.AddQuality(options.quality, "Picture quality (default: what suits this machine)");
    commandLine.AddFlag("--debug", options.debug, "Show the debug console's button");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    try {
        Play(game, options);
    } catch (const std::exception& failure) {
        TellWhyItCannotRun(game, failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace duskline
