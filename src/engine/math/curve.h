#pragma once

#include <vector>

namespace duskline {

/// A keyframed function of time, cubic between its keys and level beyond them.
/// In content: a list of `[time, value]` (smooth, without overshoot) or `[time, value, inSlope, outSlope]`.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Key> keys);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;
    /// Adds a key, and gives it and its neighbours smooth slopes. A key at the same time is replaced.
    void AddKey(float time, float value);
    const std::vector<Key>& Keys() const { return keys; }
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

private:
    void Smooth(std::size_t index);

    std::vector<Key> keys;
};

}  // namespace duskline
