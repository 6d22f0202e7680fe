#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/device_clock.h"
#include "engine/core/event.h"
#include "engine/math/math.h"

namespace duskline {

/// The steps of one frame, in order. Physics runs once per physics step, so any number of times.
enum class Phase {
    Input,
    Loading,
    Starts,
    Physics,
    Update,
    Routines,
    Tweens,
    Navigation,
    Animation,
    Rig,
    LateUpdate,
    Cameras,
    Effects,
    Layout,
    Destruction,
    Save,
};

/// One of the engine's systems. It is made the first time that Use asks for it, and lives as long as the runtime;
/// all scene objects are destroyed before any service is.
class Service : public Owner {
public:
    virtual void Step(Phase) {}
    /// The game was sent to the background, or came back.
    virtual void OnSuspend(bool /*suspended*/) {}
};

/// What the outside world hands to a run.
struct RuntimeSettings {
    /// Searched in order; empty means the game's own content.
    std::vector<std::filesystem::path> contentFolders;
    /// Holds the save and the log; empty keeps everything in memory.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    std::function<DateTime()> clock = DeviceClock::SystemNow;
    /// In pixels.
    Vec2 screenSize{540, 960};
    bool debug = false;
};

/// Hands the pages that the allocator holds free back to the system. The top of the heap is otherwise kept up to a
/// few megabytes, and what is freed below it stays; this is for once a load, or the last of what it needs, is done.
void GiveBackFreedMemory();

/// One run of the game: its services and its frame loop. There is one at a time.
class Runtime {
public:
    /// Throws std::runtime_error, with a message for the player, when another game has the data folder.
    explicit Runtime(RuntimeSettings settings = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    /// Runs one frame, all but drawing. While suspended only the input and save phases run, and no time passes.
    void Step(float realSeconds);

    /// Suspensions nest: focus and an ad may each hold one.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return suspensions > 0; }

    /// Tells the components that the player is leaving, and commits what they write.
    void Quit();

    const RuntimeSettings& Settings() const { return settings; }
    void SetScreenSize(Vec2 pixels) { settings.screenSize = pixels; }

    template <class T>
    T& Use() {
        static const std::size_t index = NextServiceIndex();
        if (index >= byIndex.size() || !byIndex[index]) Adopt(index, std::make_unique<T>());
        return static_cast<T&>(*byIndex[index]);
    }

private:
    static std::size_t NextServiceIndex();
    void Adopt(std::size_t index, std::unique_ptr<Service> service);
    void Run(Phase phase);
    void AnnounceSuspension(bool suspended);

    RuntimeSettings settings;
    std::vector<std::unique_ptr<Service>> services;
    std::vector<Service*> byIndex;
    int suspensions = 0;
};

/// The current run's instance of a service.
template <class T>
T& Use() {
    return Runtime::Current().Use<T>();
}

/// The picture the game is drawn into, in pixels, with the origin at bottom left.
class Screen {
public:
    static Vec2 Size() { return Runtime::Current().Settings().screenSize; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
};

}  // namespace duskline
