#pragma once

#include "engine/ui/text/text_block.h"
#include "engine/ui/ui_graphic.h"

namespace duskline {

/// A text in a rectangle: `SetText`, `SetFontSize` and `SetVisibleCharacters` come from TextBlock.
class UiText final : public UiGraphic, public TextBlock {
public:
    /// The box around the letters, in its rectangle's space.
    Rect TextArea() const;

    void FitRect() override;
    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    void Describe(Fields& fields) override;
    Vec2 Box() const;

    UiFit fit = UiFit::None;
};

}  // namespace duskline
