/*
 * Fills a stat row and counts its figures from the last targets to the new ones. Both SetInfo
 * overloads kill the running count first, since its next step would overwrite their text.
 */
#include "lobby/readouts/ui_stat_info.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_slider.h"
#include "toolkit/foundations/colors.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {

REGISTER_COMPONENT(UIStatInfo);

void UIStatInfo::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("titleText", titleText);
    fields.Required("infoText", infoText);
    fields.Optional("slider", slider);
    fields.Optional("toColor", toColor);
    fields.Optional("duration", duration);
}

void UIStatInfo::SetIcon(const Asset<Sprite>& sprite) {
    icon->SetSprite(sprite);
}

void UIStatInfo::SetTitle(const std::string& title) {
    titleText->SetText(title);
}

void UIStatInfo::SetInfo(float current, float next, float max, const std::string& suffix) {
    valueTween.Kill();
    // The new targets are stored at once, so the next call counts from them even if this count is
    // cut short: 10, then 20, counts from 10 to 20.
    const float from = std::exchange(lastFrom, current);
    const float nextFrom = std::exchange(lastTo, next);
    valueTween = Tweens().Value(0, 1, duration, [=, this](float t) {
        const auto figure = [&](float start, float end) {
            // The last step writes the target itself instead of a mix, so no rounding is left
            // over.
            return ToStringShort(t < 1 ? Mix(start, end, t) : end) + suffix;
        };
        const std::string ahead = " >> " + Colors::GetColorHexString(Colors::HexOf(toColor)) + figure(nextFrom, next);
        infoText->SetText(figure(from, current) + (next < 0 ? "" : ahead));
    });
    // A max of 0 also stops here, which keeps the division below from dividing by zero.
    if (!slider || max <= 0) return;
    KillTweens(slider);
    Tweens().Fill(slider, current / max, duration);
}

void UIStatInfo::SetInfo(const std::string& info) {
    valueTween.Kill();
    infoText->SetText(info);
}

}  // namespace duskline
