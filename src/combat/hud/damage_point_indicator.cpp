/*
 * Runs one floating number from hit to disappearance. Init sets the text, gathers the target's
 * weak spots and starts Animate, which moves a point in the world and fades the number, while
 * Follow puts that point on the screen. The animation's end and Retire both pass through Finish,
 * which tells the owner. Init resets what the last run left, so one object can serve many hits.
 */
#include "combat/hud/damage_point_indicator.h"

#include "combat/damage/shootable.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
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

void DamagePointIndicator::Init(float power, bool isHeadShot, Vec3 hitPoint, Ref<Transform> hit, Callback<> done) {
    // Rounded up before the factor: a power of 10.2 becomes 11, which gives 55 for a head shot and
    // 13.2 otherwise.
    DamageAmountText->SetText(FloatText(std::ceil(power) * (isHeadShot ? headShotFactor : bodyShotFactor)));
    DamageAmountText->SetColor(Colors::GetColor(isHeadShot ? ColorType::Yellow : ColorType::White));
    DamageAmountText->SetFontSize(FontSize + (isHeadShot ? headShotFontGain : 0));
    PointToFollow = hitPoint;
    lift = 0;
    target = hit;
    weakSpots.clear();
    if (target) {
        for (const Ref<Shootable>& box : target->GetAllInChildren<Shootable>()) {
            const bool isWeak =
                box->dT == DamageType::Head || box->dT == DamageType::SmartHead || box->dT == DamageType::WeakPoint;
            // Boxes below the target that name another parent are left out.
            if (isWeak && box->parent == target && box->Get<Collider>()) weakSpots.push_back(box->Get<Collider>());
        }
    }
    onDone = std::move(done);
    Animate();
}

void DamagePointIndicator::Animate() {
    animSeq.Kill();
    animSeq = Tweens().Sequence().OnComplete([this] { Finish(); });
    const auto drift = [this](int coordinate, float least, float most, float seconds) {
        const float start = PointToFollow[coordinate];
        animSeq.Insert(0, Tweens().Value(start, start + Random::Float(least, most), seconds,
                                         [=, this](float at) { PointToFollow[coordinate] = at; }));
    };
    drift(1, yAxisMoveThreshold * yAxisMoveThresholdOffset, yAxisMoveThreshold, moveDuration);
    for (const int coordinate : {0, 2}) drift(coordinate, -xzAxisMoveThreshold, xzAxisMoveThreshold, moveDuration / 2);
    canvasGroup->SetAlpha(1);
    // With the defaults the fade runs from 0.3 to 0.8 seconds, so it outlasts the movement and
    // decides when Finish is called.
    animSeq.Insert(fadeOutBeginningDelay, Tweens().Fade(canvasGroup, 0, fadeOutDuration));
}

void DamagePointIndicator::Retire() {
    animSeq.Kill();
    canvasGroup->SetAlpha(0);
    Finish();
}

void DamagePointIndicator::Finish() {
    // Emptied before the call, so it runs once for each Init, and a callback that starts this
    // number again keeps its new one.
    if (onDone) std::exchange(onDone, {})();
}

void DamagePointIndicator::Follow(const Camera& camera) {
    // The lift is added after the projection, so it is the same number of pixels at any distance.
    GetTransform()->SetPosition({Vec2(camera.WorldToScreen(PointToFollow)) + Vec2(0, lift), 0});
}

// The text's area is in the rectangle's own units. If 200 units cover 100 pixels, letters that
// begin 40 units in begin 20 pixels in. The rectangle needs a size on both axes, since it divides.
Rect DamagePointIndicator::LettersArea() const {
    const UiRect& rect = *DamageAmountText->GetRect();
    const Rect whole = rect.ScreenArea();
    const Rect own = rect.Area();
    const Vec2 pixelsPerUnit = whole.size / own.size;
    const Rect letters = DamageAmountText->TextArea();
    return {whole.min + (letters.min - own.min) * pixelsPerUnit, letters.size * pixelsPerUnit};
}

}  // namespace duskline
