#pragma once

#include "engine/engine.h"

namespace duskline {

/// The nearest multiple of `roundTo` at or below, or at or above, the value. They need both to be positive.
int RoundMin(int value, int roundTo);
int RoundMax(int value, int roundTo);

/// Remapping, and slow motion.
class Utility final : public Component {
public:
    /// Linear, and clamped to the two destination values.
    static float Map(float value, float sourceMin, float sourceMax, float destMin, float destMax);
    static float Norm(float value, float min, float max) { return (value - min) / (max - min); }
    static float Lerp(float norm, float min, float max) { return (max - min) * norm + min; }
    /// The ends of that many even steps along the quadratic Bezier curve from p0 to p2.
    static std::vector<Vec3> CreatePathBetweenPoints(int numberOfPoints, Vec3 p0, Vec3 p1, Vec3 p2);

    /// Tweens the time scale over real seconds.
    void SlowMo(float targetTimeScale, float duration, Ease ease, bool autoReset, Callback<> onComplete = {});
    void ResetTimeScale(bool smooth);

private:
    Tween TweenTimeScale(float to, float duration);

    Tween timeScaleTween;
};

}  // namespace duskline
