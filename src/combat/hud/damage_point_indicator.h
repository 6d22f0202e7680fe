#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class Collider;
class UiGroup;
class UiText;

/// A number that leaps from a hit and fades.
class DamagePointIndicator final : public Component {
public:
    /// The figure shown is a flattering multiple of the gun's power, not the damage done. The target is what was hit,
    /// if anything.
    void Init(float power, bool isHeadShot, Vec3 hitPoint, Ref<Transform> target, Callback<> done);
    /// Goes at once, as though it had faded.
    void Retire();
    void Follow(const Camera& camera);
    /// Raises it that many pixels further, for as long as it shows.
    void Lift(float pixels) { lift += pixels; }
    /// Where its figures show, in pixels.
    Rect LettersArea() const;
    Ref<Transform> Target() const { return target; }
    /// Its target's head and sore spots, which it keeps clear of.
    const std::vector<Ref<Collider>>& TargetsWeakSpots() const { return weakSpots; }

private:
    void Describe(Fields& fields) override;
    void Animate();
    void Finish();

    Ref<UiText> DamageAmountText;
    Ref<UiGroup> canvasGroup;
    float FontSize = 33;
    float fadeOutDuration = 0.5f;
    float fadeOutBeginningDelay = 0.3f;
    float moveDuration = 0.3f;
    /// The most metres that it rises, and the least as a share of that.
    float yAxisMoveThreshold = 1.7f;
    float yAxisMoveThresholdOffset = 0.7f;
    float xzAxisMoveThreshold = 0.65f;
    /// In the world.
    Vec3 PointToFollow;
    float lift = 0;
    Ref<Transform> target;
    std::vector<Ref<Collider>> weakSpots;
    Tween animSeq;
    Callback<> onDone;
};

}  // namespace duskline
