#include "combat/hud/damage_point_indicator.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/colors.h"

namespace duskline {
namespace {

constexpr float headShotFactor = 5;
constexpr float bodyShotFactor = 1.2f;
constexpr float headShotFontGain = 5;

}  // namespace

REGISTER_COMPONENT(DamagePointIndicator);

void DamagePointIndicator::Describe(Fields& fields) {
    fields.Required("DamageAmountText", DamageAmountText);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("FontSize", FontSize);
    fields.Optional("fadeOutDuration", fadeOutDuration);
    fields.Optional("fadeOutBeginningDelay", fadeOutBeginningDelay);
    fields.Optional("moveDuration", moveDuration);
    fields.Optional("yAxisMoveThreshold", yAxisMoveThreshold);
    fields.Optional("yAxisMoveThresholdOffset", yAxisMoveThresholdOffset);
    fields.Optional("xzAxisMoveThreshold", xzAxisMoveThreshold);
}

void DamagePointIndicator::Init(float power, bool isHeadShot, Vec3 hitPoint, Callback<> done) {
    DamageAmountText->SetText(FloatText(std::ceil(power) * (isHeadShot ? headShotFactor : bodyShotFactor)));
    DamageAmountText->SetColor(Colors::GetColor(isHeadShot ? ColorType::Yellow : ColorType::White));
    DamageAmountText->SetFontSize(FontSize + (isHeadShot ? headShotFontGain : 0));
    PointToFollow = hitPoint;
    lift = 0;
    Animate(std::move(done));
}

void DamagePointIndicator::Animate(Callback<> done) {
    const auto drift = [this](int coordinate, float least, float most, float seconds) {
        const float start = PointToFollow[coordinate];
        Tweens().Value(start, start + Random::Float(least, most), seconds,
                       [=, this](float at) { PointToFollow[coordinate] = at; });
    };
    drift(1, yAxisMoveThreshold * yAxisMoveThresholdOffset, yAxisMoveThreshold, moveDuration);
    for (const int coordinate : {0, 2}) drift(coordinate, -xzAxisMoveThreshold, xzAxisMoveThreshold, moveDuration / 2);
    canvasGroup->SetAlpha(1);
    Tweens().Fade(canvasGroup, 0, fadeOutDuration).Delay(fadeOutBeginningDelay).OnComplete(done);
}

void DamagePointIndicator::Follow(const Camera& camera) {
    GetTransform()->SetPosition({Vec2(camera.WorldToScreen(PointToFollow)) + Vec2(0, lift), 0});
}

Rect DamagePointIndicator::LettersArea() const {
    const UiRect& rect = *DamageAmountText->GetRect();
    const Rect whole = rect.ScreenArea();
    const Rect own = rect.Area();
    const Vec2 pixelsPerUnit = whole.size / own.size;
    const Rect letters = DamageAmountText->TextArea();
    return {whole.min + (letters.min - own.min) * pixelsPerUnit, letters.size * pixelsPerUnit};
}

}  // namespace duskline
