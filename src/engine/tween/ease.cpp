#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace duskline {
namespace {

/// Each family has an in, an out and an in-out ease, in that order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce, Flash };

float BounceOut(float t) {
    constexpr float steepness = 7.5625f;
    const auto arc = [t](float centre, float floor) { return steepness * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float ElasticIn(float t, float amplitude) {
    constexpr float period = 0.3f;
    amplitude = std::max(amplitude, 1.0f);
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * pi / period - phase);
}

float EaseIn(Family family, float t, float overshoot) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * pi / 2);
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Elastic: return ElasticIn(t, overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
        default: return t * t;
    }
}

/// There and back, as many whole passes as asked for.
float Flashed(float t, float passes) {
    const float travelled = Wrap(t * std::max(1.0f, std::floor(passes)), 2);
    return travelled > 1 ? 2 - travelled : travelled;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (family == Family::Flash) t = Flashed(t, overshoot);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    if (family == Family::Back) overshoot *= 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace duskline
