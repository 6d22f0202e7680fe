/*
 * Shows a share from 0 to 1 as two sprite fills. Timed changes go through TweenFills, which moves
 * both; the untimed SetValue stops the tweens and sets both at once. Only the two-argument
 * SetValue writes the text itself.
 */
#include "enemies/feedback/progression_bar_2d.h"

#include "enemies/feedback/shooting_alert.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"

namespace duskline {
namespace {

constexpr std::string_view fillAmount = "_FillAmount";
constexpr float backgroundDelay = 0.2f;

}  // namespace

REGISTER_COMPONENT(ProgressionBar2D);

void ProgressionBar2D::Describe(Fields& fields) {
    fields.Required("healthHolder", healthHolder);
    fields.Required("background", background);
    fields.Required("foreground", foreground);
    fields.Required("headShotSprite", headShotSprite);
    fields.Required("levelNoText", levelNoText);
    fields.Optional("progressionText", progressionText);
}

void ProgressionBar2D::OnLoaded() {
    shootingAlert = Get<ShootingAlert>();
    if (headShotSprite) headShotSprite->color.a = 0;
    if (background && foreground) SetValue(1);
}

void ProgressionBar2D::SetValue(float current, float max, float duration) {
    const float share = current / max;
    // Written this way round to catch 0 / 0 as well: it is not a number, and a test for share < 0
    // would let it through.
    if (!(share >= 0)) return;
    if (current <= 0) return SetValue(0);
    TweenFills(share, duration);
}

void ProgressionBar2D::SetValue(float amount, float duration) {
    TweenFills(amount, duration);
    SetText(FloatText(amount));
}

void ProgressionBar2D::SetValue(float amount) {
    foregroundTween.Kill();
    backgroundTween.Kill();
    foreground->properties.SetFloat(fillAmount, amount);
    background->properties.SetFloat(fillAmount, amount);
}

void ProgressionBar2D::TweenFills(float amount, float duration) {
    // Finishes the last change first, because TweenFill starts from the fill it reads now. If a
    // drop from 1 to 0.8 is under way when 0.5 comes, both fills jump to 0.8 and go on from there.
    foregroundTween.Complete();
    backgroundTween.Complete();
    foregroundTween = TweenFill(foreground, amount, duration);
    backgroundTween = TweenFill(background, amount, duration).Delay(backgroundDelay);
}

Tween ProgressionBar2D::TweenFill(Ref<SpriteRenderer> fill, float amount, float duration) {
    return Tweens().Value(fill->properties.GetFloat(fillAmount), amount, duration,
                          [fill](float value) { fill->properties.SetFloat(fillAmount, value); });
}

void ProgressionBar2D::SetText(std::string text) {
    if (progressionText) progressionText->SetText(std::move(text));
}

void ProgressionBar2D::SetLevelNoText(int level) {
    levelNoText->SetText(std::to_string(level));
}

void ProgressionBar2D::ShowHeadShotImage() {
    const auto setAlpha = [this](float alpha) { headShotSprite->color.a = alpha; };
    // The sprite appears in 0.1 s while the whole bar rises and swells. The rise is the longest of
    // the three at 0.4 s, so the fade out runs from 0.4 s to 1 s.
    Tweens()
        .Sequence()
        .Append(Tweens().Value(0, 1, 0.1f, setAlpha))
        .Join(Tweens().MoveAxis(this, 1, 0.3f, 0.4f).Relative())
        .Join(Tweens().PunchScale(this, 0.5f, 0.3f))
        .Append(Tweens().Value(1, 0, 0.6f, setAlpha));
}

}  // namespace duskline
