#include "economy/level_end/fade_revel_item.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(FadeRevelItem);

void FadeRevelItem::Describe(Fields& fields) {
    fields.Required("CG", CG);
    fields.Required("Rect", rect);
    fields.Optional("Delay", Delay);
    fields.Optional("Duration", Duration);
    fields.Optional("EaseType", EaseType);
}

// Hides the item, then fades and shrinks it in after a wait that grows with its index: with the
// defaults, index 2 starts at 0.3 seconds and ends at 0.5. Both tweens share delay and duration,
// so the callback marks the end of both.
void FadeRevelItem::Show(int index, Callback<> onComplete) {
    Hide();
    rect->SetLocalScale(2);
    Tweens().Fade(CG, 1, Duration).WithEase(Ease::Linear).Delay(Delay * index).Unscaled();
    Tweens().Scale(rect, 1, Duration).WithEase(EaseType).Delay(Delay * index).Unscaled().OnComplete(onComplete);
}

void FadeRevelItem::Hide() {
    CG->SetAlpha(0);
}

}  // namespace duskline
