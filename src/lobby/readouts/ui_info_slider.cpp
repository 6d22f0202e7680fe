/*
 * Writes a title with a rounded-up figure, and moves the two layers of a bar to the new ratio one
 * after the other.
 */
#include "lobby/readouts/ui_info_slider.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UIInfoSlider);

void UIInfoSlider::Describe(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("fillBGImage", fillBGImage);
    fields.Required("fillImage", fillImage);
    fields.Required("positiveColor", positiveColor);
    fields.Required("negativeColor", negativeColor);
}

void UIInfoSlider::SetValue(const std::string& title, float value, float maxValue, const std::string& suffix,
                            int multiplier) {
    // Lets a running change finish at once, so that the fill compared below is an end value.
    seq.Complete();
    // The multiplier scales the text alone: 0.254 of 1 by 100 reads 26, while the bar goes to
    // 0.254.
    const int figure = RoundToInt(std::ceil(static_cast<float>(multiplier) * value));
    titleText->SetText(Format("{} <size=130%>{:02}</size>{}", title, figure, suffix));
    const float ratio = InverseLerp(0, maxValue, value);
    const bool rises = ratio > fillImage->Fill();
    fillBGImage->SetColor(rises ? positiveColor : negativeColor);
    // On a rise the back layer leads, on a fall the front one; the gap shows the back's colour
    // until the other catches up.
    seq = Tweens()
              .Sequence()
              .Append(Tweens().Fill(rises ? fillBGImage : fillImage, ratio, 0.5f))
              .Wait(0.15f)
              .Append(Tweens().Fill(rises ? fillImage : fillBGImage, ratio, 0.5f));
}

}  // namespace duskline
