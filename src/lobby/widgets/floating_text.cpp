/*
 * Shows a short message that rises while it fades in, holds, fades out after 1.7 seconds in all,
 * and then calls onEnd.
 */
#include "lobby/widgets/floating_text.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"

namespace duskline {
namespace {

constexpr float riseUnits = 200;
constexpr float sideMargin = 64;

}  // namespace

REGISTER_COMPONENT(FloatingText);

void FloatingText::Describe(Fields& fields) {
    fields.Required("Text", Text);
    fields.Required("group", group);
}

void FloatingText::SetText(const std::string& txt, Callback<> onEnd) {
    Text->SetText(txt);
    group->SetAlpha(0);
    // Measures the text, so it must follow Text->SetText.
    KeepOnScreen();
    Tweens().MoveLocalAxis(this, 1, riseUnits, 1).Relative().Unscaled();
    Tweens()
        .Sequence()
        .Append(Tweens().Fade(group, 1, 0.2f))
        .Wait(1.2f)
        .Append(Tweens().Fade(group, 0, 0.3f))
        .OnComplete(onEnd)
        .Unscaled();
}

void FloatingText::KeepOnScreen() {
    // With a design width of 1000 and text 400 wide, x may range from -236 to 236. Text that is
    // too wide gives 0, which centres it and keeps clamp's bounds in order.
    const float room = std::max((UiCanvas::designSize.x - Text->TextArea().size.x) / 2 - sideMargin, 0.0f);
    Vec3 position = GetTransform()->LocalPosition();
    position.x = std::clamp(position.x, -room, room);
    GetTransform()->SetLocalPosition(position);
}

}  // namespace duskline
