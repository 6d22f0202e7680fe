/*
 * Gathers the times of steps and draws one by one, and sums them up as JSON on request. The times
 * and draw maxima cover everything added so far, while the object count, light maps, memory and
 * state hash are read at the moment of the call.
 */
#include "playtest/frame_stats.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/render/baked_light.h"
#include "playtest/stored_json.h"

namespace duskline {
namespace {

double Mean(const std::vector<float>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The value that this share of all are no greater than.
float Percentile(std::vector<float> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The rank is rounded up and counts from 1: of 150 values, a share of 0.99 gives 148.5, so
    // rank 149 at index 148, and a share of 1 gives the largest. The share must be above 0.
    return values[static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1];
}

double ResidentMegabytes() {
    long total = 0, resident = 0;
    // Both sizes are in pages, and the total is read only to get past it.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void AppendTree(const Transform& object, std::string& text) {
    text += object.Name() + (object.IsActiveSelf() ? '+' : '-');
    // The raw bytes go in, so even the smallest change of a float gives another hash.
    text.append(reinterpret_cast<const char*>(&object.Matrix()), sizeof(Mat4));
    for (const Transform* child : object.ChildList()) AppendTree(*child, text);
}

/// Covers the save, the next random number, and every object's name, switch and place.
std::size_t StateHash() {
    // Draws from a copy of the stream, so that taking the hash does not use up one of the game's
    // own random numbers.
    std::string text = StoredJson() + std::to_string(RandomStream(Random::Stream()).Next());
    for (const Ref<SceneObject>& root : Scenes::Roots()) AppendTree(*root->GetTransform(), text);
    return std::hash<std::string>()(text);
}

}  // namespace

void FrameStats::AddDraw(float milliseconds, DrawCounts counts) {
    draws.push_back(milliseconds);
    // The two maxima are kept apart, and may come from different frames.
    most = {std::max(most.calls, counts.calls), std::max(most.triangles, counts.triangles)};
}

std::string FrameStats::ToJson() const {
    return JsonObject({{"frames", std::to_string(steps.size())},
                       {"step_ms_mean", Format("{:.3f}", Mean(steps))},
                       {"step_ms_p99", Format("{:.3f}", Percentile(steps, 0.99))},
                       {"step_ms_max", Format("{:.3f}", Percentile(steps, 1))},
                       {"draw_ms_mean", Format("{:.3f}", Mean(draws))},
                       {"draw_calls_max", std::to_string(most.calls)},
                       {"triangles_max", std::to_string(most.triangles)},
                       {"objects", std::to_string(Scenes::ObjectCount())},
                       {"light_maps", std::to_string(Use<BakedLight>().Count())},
                       {"rss_mb", Format("{:.1f}", ResidentMegabytes())},
                       {"state_hash", JsonString(Format("{:016x}", StateHash()))}});
}

}  // namespace duskline
