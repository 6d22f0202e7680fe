/*
 * Closes and opens a circular wipe by sweeping a radius in a material between two ends. FadeIn
 * switches the holder on, and FadeOut switches it off once its sweep is complete, before the
 * caller's callback. Both go through Sweep, which completes the earlier sweep before it starts its
 * own.
 */
#include "toolkit/screen/ui_transition.h"

#include "engine/render/material.h"

namespace duskline {

REGISTER_COMPONENT(UITransition);

namespace {

// Beyond 0 and 1, so that the soft edge is out of sight at both ends.
constexpr float openRadius = -0.2f;
constexpr float closedRadius = 1.2f;

}  // namespace

void UITransition::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("transitionMaterial", transitionMaterial);
}

void UITransition::CalculateAspectRatio(int width, int height) {
    // A screen of 1920 by 1080 has the divisor 120, which gives 16 and 9. The lower bound of 1
    // avoids a division by zero when both sides are 0.
    const float divisor = std::max(std::gcd(width, height), 1);
    transitionMaterial->properties.SetFloat("_xRatio", width / divisor);
    transitionMaterial->properties.SetFloat("_yRatio", height / divisor);
}

void UITransition::FadeIn(float duration, float delay, Callback<> onComplete) {
    Sweep(openRadius, closedRadius, duration, delay).OnComplete(onComplete);
    // Comes after Sweep, because completing an unfinished FadeOut in there can switch the holder
    // off.
    holder->SetActive(true);
}

void UITransition::FadeOut(float duration, float delay, Callback<> onComplete) {
    Sweep(closedRadius, openRadius, duration, delay).OnComplete([this, onComplete] {
        holder->SetActive(false);
        onComplete();
    });
}

Tween UITransition::Sweep(float from, float to, float duration, float delay) {
    CalculateAspectRatio(RoundToInt(Screen::Width()), RoundToInt(Screen::Height()));
    sweep.Complete();
    const auto setRadius = [this](float radius) { transitionMaterial->properties.SetFloat("_Radius", radius); };
    // Set now, so that the material doesn't show the last radius during the delay.
    setRadius(from);
    sweep = Tweens().Value(from, to, duration, setRadius).Delay(delay).WithEase(Ease::Linear);
    return sweep;
}

}  // namespace duskline
