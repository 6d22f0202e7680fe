#include "engine/platform/game_program.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/format.h"
#include "engine/platform/command_line.h"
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

std::filesystem::path UserDataFolder(const GameIdentity& game) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", ToLower(game.title).c_str()), SDL_free);
    if (!path) throw std::runtime_error("there is no folder to save in; name one with --data");
    return path.get();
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

void Play(const GameIdentity& game, const LaunchOptions& options) {
    Window window(game.title, options.size);
    Runtime runtime(
        {.dataFolder = options.dataFolder.empty() ? UserDataFolder(game) : std::filesystem::path(options.dataFolder),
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
    commandLine.AddText("--data", "DIR", options.dataFolder, "Where progress is kept (default: your data folder)");
    commandLine.AddSize(options.size, "The window's size (default: portrait, fitted to the display)");
    commandLine.AddQuality(options.quality, "Picture quality (default: what suits this machine)");
    commandLine.AddFlag("--debug", options.debug, "Show the debug console's button");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    try {
        Play(game, options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s cannot run: %s\n", game.title.c_str(), failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace duskline
