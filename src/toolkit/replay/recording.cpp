#include "toolkit/replay/recording.h"

#include <limits>
#include <stdexcept>

namespace duskline {
namespace {

bool AreClose(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

}  // namespace

Recording::Recording(std::string_view data) {
    if (!Deserialize(data)) throw std::invalid_argument("not the text of a recording");
}

void Recording::AddSnapshot(float elapsed, std::optional<int> animIndex) {
    duration = elapsed;
    const Vec3 position = _target->Position();
    for (const TrackIndex coordinate : {X, Y, Z}) AddKey(tracks[coordinate], {elapsed, position[coordinate]});
    AddKey(tracks[Heading], {elapsed, _target->Euler().y});
    if (animIndex) AddKey(tracks[Animation], {elapsed, static_cast<float>(*animIndex)});
}

// A stretch without change is kept as its first and last key.
void Recording::AddKey(Track& track, Key key) {
    const bool unchanged = track.size() >= 2 && AreClose(track.end()[-2].value, track.back().value) &&
                           AreClose(track.back().value, key.value);
    if (unchanged) track.pop_back();
    track.push_back(key);
}

float Recording::Evaluate(TrackIndex index, float time) const {
    const Track& track = tracks[index];
    if (track.empty()) return 0;
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    if (next == track.begin()) return next->value;
    const Key& last = next[-1];
    if (next == track.end()) return last.value;
    const float s = InverseLerp(last.time, next->time, time);
    const float change = index == Heading ? DeltaAngle(last.value, next->value) : next->value - last.value;
    return last.value + change * s * s * (3 - 2 * s);
}

Recording::Pose Recording::EvaluatePoint(float elapsed) const {
    return {{Evaluate(X, elapsed), Evaluate(Y, elapsed), Evaluate(Z, elapsed)},
            FromEuler(0, Evaluate(Heading, elapsed), 0)};
}

int Recording::EvaluateAnim(float elapsed) const {
    return RoundToInt(std::trunc(Evaluate(Animation, elapsed)));
}

std::string Recording::Serialize() const {
    std::string text;
    for (const Track& track : tracks) {
        if (&track != &tracks.front()) text += CURVE_DELIMITER;
        for (const Key& key : track) {
            if (&key != &track.front()) text += DATA_DELIMITER;
            text += Format("{:.3f},{:.2f}", key.time, key.value);
        }
    }
    return text;
}

std::optional<Recording::Track> Recording::ParseTrack(std::string_view line) {
    Track track;
    if (line.empty()) return track;
    for (const std::string& key : Split(line, DATA_DELIMITER)) {
        const std::vector<std::string> parts = Split(key, ',');
        const auto time = ParseFloat(parts.front()), value = ParseFloat(parts.back());
        if (parts.size() != 2 || !time || !value || (!track.empty() && *time < track.back().time)) return std::nullopt;
        track.push_back({*time, *value});
    }
    return track;
}

bool Recording::Deserialize(std::string_view data) {
    const std::vector<std::string> lines = Split(data, CURVE_DELIMITER);
    if (lines.size() != tracks.size()) return false;
    decltype(tracks) read;
    for (std::size_t i = 0; i < read.size(); ++i) {
        std::optional<Track> track = ParseTrack(lines[i]);
        if (!track) return false;
        read[i] = std::move(*track);
    }
    tracks = std::move(read);
    const auto endOf = [](const Track& track) { return track.empty() ? 0 : track.back().time; };
    duration = std::max(endOf(tracks[X]), endOf(tracks[Y]));
    return true;
}

}  // namespace duskline
