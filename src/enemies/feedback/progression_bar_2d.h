#pragma once

#include "engine/engine.h"

namespace duskline {

class ShootingAlert;
class SpriteRenderer;
class WorldText;

/// The health bar that floats over an enemy. A second fill trails the first, and shows the damage just taken.
class ProgressionBar2D final : public Component {
public:
    /// Ignores a share that is negative or not a number.
    void SetValue(float current, float max, float duration);
    /// Moves both fills to the amount, 0 to 1, and writes it.
    void SetValue(float amount, float duration);
    void SetValue(float amount);
    void SetText(std::string text);
    void SetLevelNoText(int level);
    void ToggleHealthHolder(bool shown) { healthHolder->SetActive(shown); }
    void ShowHeadShotImage();

    Ref<SceneObject> healthHolder;
    Ref<ShootingAlert> shootingAlert;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void TweenFills(float amount, float duration);
    Tween TweenFill(Ref<SpriteRenderer> fill, float amount, float duration);

    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> foreground;
    Ref<SpriteRenderer> headShotSprite;
    Ref<WorldText> progressionText;
    Ref<WorldText> levelNoText;
    Tween foregroundTween;
    Tween backgroundTween;
};

}  // namespace duskline
