#pragma once

#include "engine/engine.h"

namespace duskline {

class SpriteRenderer;

/// The strip under an enemy's health bar that fills before it shoots.
class ShootingAlert final : public Component {
public:
    float ForegroundFillAmount() const;
    /// Sets the fill, 0 to 1, and drops the completion of a fill that is under way.
    void SetValue(float value);
    /// Completes a fill that is under way, then fills from empty over that many real seconds.
    void SetValue(float duration, Callback<> onComplete);
    /// For an enemy that gives no warning, the strip is full and plain.
    void ChangeAvailableState(bool available);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void SetFill(float value);

    Ref<SpriteRenderer> foreground;
    /// Covers the fill while there are no warnings to give.
    Ref<SpriteRenderer> realForeground;
    Tween _foregroundTween;
};

}  // namespace duskline
