#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class UiGroup;
class UiText;

/// A number that leaps from a hit and fades.
class DamagePointIndicator final : public Component {
public:
    /// The figure shown is a flattering multiple of the gun's power, not the damage done.
    void Init(float power, bool isHeadShot, Vec3 hitPoint, Callback<> done);
    void Follow(const Camera& camera);
    /// Raises it that many pixels further, for as long as it shows.
    void Lift(float pixels) { lift += pixels; }
    /// Where its figures show, in pixels.
    Rect LettersArea() const;

private:
    void Describe(Fields& fields) override;
    void Animate(Callback<> done);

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
};

}  // namespace duskline
