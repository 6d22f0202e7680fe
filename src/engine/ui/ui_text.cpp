/*
 * Measures and paints a text through the layout of TextBlock, using one Box for both so that the
 * painted lines match the measured ones.
 */
#include "engine/ui/ui_text.h"

#include "engine/ui/text/text_layout.h"

namespace duskline {

REGISTER_COMPONENT(UiText);

void UiText::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    DescribeText(fields);
    fields.Optional("fit", fit);
}

Vec2 UiText::Box() const {
    // A fitted side has no limit while measuring. Fitting only the height of a text 200 wide lays
    // it out in 200 by infinity, then takes the height needed.
    constexpr float endless = std::numeric_limits<float>::infinity();
    const Vec2 size = GetRect()->Size();
    return {Fits(fit, 0) ? endless : size.x, Fits(fit, 1) ? endless : size.y};
}

Rect UiText::TextArea() const {
    return LayoutIn(Box()).AreaIn(GetRect()->Area(), style.align);
}

void UiText::FitRect() {
    if (fit == UiFit::None) return;
    UiRect& rect = *GetRect();
    const Vec2 needed = LayoutIn(Box()).size;
    rect.SetSize({Fits(fit, 0) ? needed.x : rect.Width(), Fits(fit, 1) ? needed.y : rect.Height()});
}

void UiText::Paint(UiPainter& painter, const Rect& area) const {
    PaintText(painter, area, Box(), GetColor());
}

}  // namespace duskline
