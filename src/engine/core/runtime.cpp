#include "engine/core/runtime.h"

#include <stdexcept>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/content/asset_store.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/tween_runner.h"

namespace duskline {
namespace {

/// After a stall the game slows down for a frame instead of leaping ahead.
constexpr float longestFrameSeconds = 0.1f;

constexpr Phase phasesAfterPhysics[] = {Phase::Update,    Phase::Routines, Phase::Tweens,      Phase::Navigation,
                                        Phase::Animation, Phase::Rig,      Phase::LateUpdate,  Phase::Cameras,
                                        Phase::Effects,   Phase::Layout,   Phase::Destruction, Phase::Save};

Runtime* current = nullptr;

/// A level's load builds meshes of several megabytes at each detail, merges them and lets them go once they are
/// uploaded. Left to itself, the allocator would serve such blocks from its heap once the first of them is freed, and
/// keep them there, among what stays, for the rest of the run. Mapped apart, they go back to the system when freed.
/// The top of the heap is kept up to a few megabytes, more than a frame takes and lets go: handed back at every free,
/// each frame's drawing would take those pages again from the system, page by page, and the release would stop every
/// thread of the process, the rasteriser's too.
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int largeBlockBytes = 256 * 1024;
    constexpr int keptTopBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, keptTopBytes);
#endif
}

}  // namespace

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

Runtime::Runtime(RuntimeSettings runSettings) : settings(std::move(runSettings)) {
    if (current) throw std::logic_error("a runtime already exists");
    current = this;
    ReturnLargeBlocksWhenFreed();
    try {
        Use<SaveStore>();
    } catch (...) {
        current = nullptr;
        throw;
    }
    // Within a phase, services step in the order they were made: components go first.
    Use<SceneGraph>();
}

Runtime::~Runtime() {
    Use<SceneGraph>().DestroyEverything();
    // These may hold assets, whose textures and buffers must go before the services that made them.
    Use<Scheduler>().Clear();
    Use<TweenRunner>().Clear();
    Use<AssetStore>().Clear();
    while (!services.empty()) {
        const std::unique_ptr<Service> last = std::move(services.back());
        services.pop_back();
        std::ranges::replace(byIndex, last.get(), nullptr);
    }
    Log::SetFile({});
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("the engine is not running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step(float realSeconds) {
    FrameClock& clock = Use<FrameClock>();
    if (IsSuspended()) {
        clock.delta = clock.realDelta = 0;
        Run(Phase::Input);
        Run(Phase::Save);
        return;
    }
    clock.realDelta = std::clamp(realSeconds, 0.0f, longestFrameSeconds);
    const float frameDelta = clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += frameDelta;
    ++clock.frame;

    for (const Phase phase : {Phase::Input, Phase::Loading, Phase::Starts}) Run(phase);
    if (clock.scale > 0) clock.physicsDebt += clock.realDelta;
    while (clock.scale > 0 && clock.physicsDebt >= FrameClock::physicsInterval) {
        clock.physicsDebt -= FrameClock::physicsInterval;
        clock.delta = FrameClock::physicsInterval * clock.scale;
        Run(Phase::Physics);
    }
    clock.delta = frameDelta;
    for (const Phase phase : phasesAfterPhysics) Run(phase);
}

void Runtime::Suspend() {
    if (++suspensions == 1) AnnounceSuspension(true);
}

void Runtime::Resume() {
    if (suspensions > 0 && --suspensions == 0) AnnounceSuspension(false);
}

void Runtime::Quit() {
    Use<SceneGraph>().AnnounceQuit();
    Use<SaveStore>().Commit();
}

std::size_t Runtime::NextServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

void Runtime::Adopt(std::size_t index, std::unique_ptr<Service> service) {
    if (index >= byIndex.size()) byIndex.resize(index + 1);
    byIndex[index] = service.get();
    services.push_back(std::move(service));
}

// By index, here and below: a service may bring another into being.
void Runtime::Run(Phase phase) {
    for (std::size_t i = 0; i < services.size(); ++i) {
        Guarded(services[i].get(), [&] { services[i]->Step(phase); });
    }
}

void Runtime::AnnounceSuspension(bool suspended) {
    for (std::size_t i = 0; i < services.size(); ++i) {
        Guarded(services[i].get(), [&] { services[i]->OnSuspend(suspended); });
    }
}

}  // namespace duskline
