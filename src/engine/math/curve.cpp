/*
 * Evaluates a cubic Hermite curve over keys kept sorted by time. The constructor sorts and AddKey
 * inserts in place, which lets Evaluate find its piece by binary search. Only AddKey computes
 * slopes; keys given to the constructor keep their own.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace duskline {

Curve::Curve(std::vector<Key> unordered) : keys(std::move(unordered)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // This finds the first key strictly later than the time, so the span below is above zero even
    // when keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->inSlope);
}

void Curve::AddKey(float time, float value) {
    auto at = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (at == keys.end() || at->time != time) at = keys.insert(at, {time});
    at->value = value;
    const auto index = static_cast<std::size_t>(at - keys.begin());
    // A slope depends on both neighbours, so a key placed at index 2 redoes 1, 2 and 3.
    for (std::size_t i = index > 0 ? index - 1 : 0; i <= index + 1 && i < keys.size(); ++i) Smooth(i);
}

// The harmonic mean of the neighbouring slopes, and level at a turning point, so that the curve never overshoots.
void Curve::Smooth(std::size_t index) {
    if (keys.size() < 2) return;
    const auto slopeFrom = [this](std::size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        return span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    };
    // At either end both lookups pick the same piece, and the end key takes that piece's slope.
    const float before = slopeFrom(index > 0 ? index - 1 : 0);
    const float after = slopeFrom(std::min(index, keys.size() - 2));
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, closer to the gentler one.
    keys[index].inSlope = keys[index].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace duskline
