/*
 * Reads a text's style from its fields, then checks the values that setting and painting rely on.
 */
#include "engine/ui/text/text_style.h"

namespace duskline {

void TextStyle::Describe(Fields& fields) {
    fields.Optional("font", font);
    fields.Optional("size", size);
    fields.Optional("minSize", minSize);
    fields.Optional("align", align);
    fields.Optional("wrap", wrap);
    fields.Optional("upperCase", upperCase);
    fields.Optional("lineSpacing", lineSpacing);
    fields.Optional("letterSpacing", letterSpacing);
    fields.Optional("outline", outline);
    fields.Optional("shadow", shadow);
    fields.Optional("outlineColor", outlineColor);
    // TextLayout::Fitted divides by the size. A minSize above it merely means that the text never
    // shrinks.
    fields.Expect(size > 0, "size", "must be above 0");
    fields.Expect(outline >= 0 && outline < 0.5f, "outline", "is a share of the size, such as 0.08");
    fields.Expect(shadow >= 0 && shadow < 0.5f, "shadow", "is a share of the size, such as 0.06");
}

}  // namespace duskline
