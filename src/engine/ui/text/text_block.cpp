/*
 * Keeps a text with its style and turns it into painted glyphs. LettersOf reads the text with or
 * without markup, LayoutIn sets those letters in a box and keeps the result, and PaintText draws
 * from it. The setters that affect the layout drop the kept one, so the next LayoutIn builds it
 * anew.
 */
#include "engine/ui/text/text_block.h"

#include <span>
#include "engine/ui/drawing/ui_painter.h"
#include "engine/ui/text/text_layout.h"

namespace duskline {
namespace {

std::vector<Letter> LettersOf(const std::string& text, bool markup, float size) {
    return markup ? ParseMarkup(text, size) : PlainLetters(text, size);
}

}  // namespace

void TextBlock::DescribeText(Fields& fields) {
    fields.Optional("text", text);
    style.Describe(fields);
}

void TextBlock::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layout.reset();
}

std::string TextBlock::PlainText() const {
    std::u32string characters;
    for (const Letter& letter : LettersOf(text, markup, style.size)) characters += letter.code;
    return EncodeUtf8(characters);
}

void TextBlock::SetFontSize(float value) {
    style.size = value;
    layout.reset();
}

int TextBlock::CharacterCount() const {
    return static_cast<int>(LettersOf(text, markup, style.size).size());
}

void TextBlock::SetMarkupEnabled(bool value) {
    markup = value;
    layout.reset();
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    if (layout && box == layoutBox) return *layout;
    std::vector<Letter> letters = LettersOf(text, markup, style.size);
    // Done on the parsed letters, because tag names are matched in lower case. Only a to z change;
    // an accented letter stays as it is.
    for (Letter& letter : letters) {
        if (style.upperCase && letter.code >= 'a' && letter.code <= 'z') letter.code -= 'a' - 'A';
    }
    layoutBox = box;
    layout = std::make_shared<TextLayout>(TextLayout::Fitted(letters, style, box));
    return *layout;
}

void TextBlock::PaintText(UiPainter& painter, const Rect& area, Vec2 box, Color color) const {
    const TextLayout& set = LayoutIn(box);
    const Rect block = set.AreaIn(area, style.align);
    // The block is grown by the text's size on every side, to leave room for outlines and shadows
    // that reach beyond it.
    if (!painter.Shows(UiEdges{Vec2(style.size), Vec2(style.size)}.Grow(block))) return;
    // A negative count shows nothing, and one beyond the end shows all.
    const auto shown =
        std::span(set.letters).first(std::clamp<std::ptrdiff_t>(visibleCharacters, 0, std::ssize(set.letters)));
    // The text's alpha counts twice, so the ink fades faster than the letters over it: at 0.5, an
    // opaque outline is drawn at 0.25.
    const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a * color.a);
    // Ink for all the letters goes down before any letter's face, so that no outline covers its
    // neighbour.
    const auto paintInk = [&](float drop) {
        for (const auto& [letter, pen] : shown) {
            painter.Glyph(style.font, letter, block.min + pen - Vec2(0, drop * letter.size), style.outline, ink);
        }
    };
    if (style.shadow > 0) paintInk(style.shadow);
    if (style.outline > 0) paintInk(0);
    for (const auto& [letter, pen] : shown) {
        const Color tint = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        painter.Glyph(style.font, letter, block.min + pen, 0, tint);
    }
}

}  // namespace duskline
