/*
 * Counts from the value shown to a new one in half a second. SetValue starts the count, and its
 * step writes the text, keeps currentValue up to date and calls Hop when the timer runs out.
 */
#include "lobby/readouts/ui_info_text_arrow.h"

#include "engine/ui/ui.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {
namespace {

constexpr float secondsBetweenHops = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIInfoTextArrow);

void UIInfoTextArrow::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("arrowImage", arrowImage);
    fields.Required("positiveColor", positiveColor);
    fields.Required("negativeColor", negativeColor);
}

void UIInfoTextArrow::OnCreate() {
    arrowImage->SetAlpha(0);
}

void UIInfoTextArrow::SetValue(const std::string& title, float targetValue, const std::string& suffix) {
    if (std::abs(currentValue - targetValue) < 0.1f) return;
    // Completed before currentValue is read, so that a count still running lands on its target and
    // the new one starts there.
    valueTween.Complete();
    const bool rises = targetValue > currentValue;
    arrowImage->SetColor(rises ? positiveColor : negativeColor);
    arrowImage->GetTransform()->SetLocalEuler({0, 0, rises ? 0 : 180});
    // Zero makes the first step hop; further hops follow about 0.2 s apart.
    currentArrowJumpTimer = 0;
    valueTween = Tweens().Value(currentValue, targetValue, 0.5f, [=, this](float value) {
        currentValue = value;
        titleText->SetText(Format("{} <size=130%>{}{}</size> ", title, ToStringShort(value), suffix));
        currentArrowJumpTimer -= Time::Delta();
        if (currentArrowJumpTimer <= 0) Hop();
    });
}

void UIInfoTextArrow::Hop() {
    currentArrowJumpTimer = secondsBetweenHops;
    const Ref<Transform> arrow = arrowImage->GetTransform();
    // A jump lasts 0.3 s but the next one starts after 0.2 s. Unless the old one is finished
    // first, LocalPosition is read in mid-air and the arrow drifts.
    CompleteTweens(arrow);
    KillTweens(arrowImage);
    arrowImage->SetAlpha(1);
    Tweens().Fade(arrowImage, 0, 0.4f);
    Tweens().JumpLocal(arrow, arrow->LocalPosition(), 5, 1, 0.3f);
}

}  // namespace duskline
