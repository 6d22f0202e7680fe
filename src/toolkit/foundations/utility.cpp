#include "toolkit/foundations/utility.h"

namespace duskline {

REGISTER_COMPONENT(Utility);

namespace {

constexpr float smoothResetSeconds = 0.5f;

}  // namespace

int RoundMin(int value, int roundTo) {
    return value <= 0 || roundTo <= 0 ? value : value - value % roundTo;
}

int RoundMax(int value, int roundTo) {
    const int below = RoundMin(value, roundTo);
    return below == value ? value : below + roundTo;
}

float Utility::Map(float value, float sourceMin, float sourceMax, float destMin, float destMax) {
    if (value <= sourceMin) return destMin;
    if (value >= sourceMax) return destMax;
    return Lerp(Norm(value, sourceMin, sourceMax), destMin, destMax);
}

std::vector<Vec3> Utility::CreatePathBetweenPoints(int numberOfPoints, Vec3 p0, Vec3 p1, Vec3 p2) {
    std::vector<Vec3> points{p0};
    for (int i = 1; i <= numberOfPoints; ++i) {
        const float t = static_cast<float>(i) / numberOfPoints;
        points.push_back(Mix(Mix(p0, p1, t), Mix(p1, p2, t), t));
    }
    return points;
}

void Utility::SlowMo(float targetTimeScale, float duration, Ease ease, bool autoReset, Callback<> onComplete) {
    TweenTimeScale(targetTimeScale, duration).WithEase(ease).OnComplete([this, autoReset, onComplete] {
        if (autoReset) ResetTimeScale(true);
        onComplete();
    });
}

void Utility::ResetTimeScale(bool smooth) {
    timeScaleTween.Kill();
    if (smooth) {
        TweenTimeScale(1, smoothResetSeconds).WithEase(Ease::Linear);
    } else {
        Time::SetScale(1);
    }
}

Tween Utility::TweenTimeScale(float to, float duration) {
    timeScaleTween.Kill();
    timeScaleTween = Tweens().Value(Time::Scale(), to, duration, Time::SetScale).Unscaled();
    return timeScaleTween;
}

}  // namespace duskline
