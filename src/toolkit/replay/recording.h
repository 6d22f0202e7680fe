#pragma once

#include "engine/engine.h"

namespace duskline {

/// One run of a moving object: its position, heading and animation over time.
class Recording {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    explicit Recording(Ref<Transform> target) : _target(target) {}
    /// Reads what Serialize wrote; throws std::invalid_argument for anything else.
    explicit Recording(std::string_view data);

    /// Seconds.
    float Duration() const { return duration; }
    void AddSnapshot(float elapsed, std::optional<int> animIndex);
    Pose EvaluatePoint(float elapsed) const;
    int EvaluateAnim(float elapsed) const;

    /// Five lines of keys such as "0.000,1.50|0.020,1.52": x, y, z, heading and animation.
    std::string Serialize() const;
    /// False for malformed text, which changes nothing.
    bool Deserialize(std::string_view data);

private:
    struct Key {
        float time = 0;
        float value = 0;
    };
    /// Keys in order of time, joined by smooth steps.
    using Track = std::vector<Key>;
    enum TrackIndex { X, Y, Z, Heading, Animation, TrackCount };

    static constexpr char DATA_DELIMITER = '|';
    static constexpr char CURVE_DELIMITER = '\n';

    static void AddKey(Track& track, Key key);
    static std::optional<Track> ParseTrack(std::string_view line);
    float Evaluate(TrackIndex index, float time) const;

    std::array<Track, TrackCount> tracks;
    float duration = 0;
    Ref<Transform> _target;
};

}  // namespace duskline
