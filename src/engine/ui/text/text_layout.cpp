#include "engine/ui/text/text_layout.h"

#include <span>
#include "engine/ui/text/font.h"

namespace duskline {
namespace {

constexpr float shrinkStep = 0.96f;
/// Lets a text stay as it is in a box that was fitted to it.
constexpr float tolerance = 0.01f;

using Line = std::span<const Letter>;

class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : style(style), font(Font::Of(style.font)) {}

    TextLayout Set(Line letters, float width) const {
        std::vector<Line> lines;
        TextLayout layout;
        for (; !letters.empty(); letters = letters.subspan(lines.back().size())) {
            lines.push_back(FirstLine(letters, width));
            layout.size.x = std::max(layout.size.x, WidthOf(lines.back()));
        }
        for (Line line : lines) Append(line, layout);
        for (auto& placed : layout.letters) placed.pen.y += layout.size.y;
        return layout;
    }

private:
    float AdvanceOf(const Letter& letter) const {
        return (font.Advance(letter.code) + style.letterSpacing) * letter.size;
    }

    /// Without the spaces at its end.
    float WidthOf(Line line) const {
        float pen = 0, width = 0;
        for (const Letter& letter : line) {
            pen += AdvanceOf(letter);
            if (letter.code > ' ') width = pen;
        }
        return width;
    }

    /// Up to a line break, or to the last space that fits. A word is never broken.
    Line FirstLine(Line letters, float width) const {
        float pen = 0;
        std::size_t afterSpace = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (letters[i].code == '\n') return letters.first(i + 1);
            pen += AdvanceOf(letters[i]);
            if (letters[i].code == ' ') {
                afterSpace = i + 1;
            } else if (style.wrap && afterSpace > 0 && pen > width + tolerance) {
                return letters.first(afterSpace);
            }
        }
        return letters;
    }

    /// A line is as tall as its largest letter's size, with its capitals in the middle. Pens are measured from the top.
    void Append(Line line, TextLayout& layout) const {
        const float height = std::ranges::max(line, {}, &Letter::size).size;
        layout.size.y += layout.letters.empty() ? height : height * style.lineSpacing;
        Vec2 pen((layout.size.x - WidthOf(line)) * SharesOf(style.align).x,
                 height * (1 - font.CapHeight()) / 2 - layout.size.y);
        for (const Letter& letter : line) {
            layout.letters.push_back({letter, pen});
            pen.x += AdvanceOf(letter);
        }
    }

    const TextStyle& style;
    Font& font;
};

}  // namespace

TextLayout TextLayout::Fitted(const std::vector<Letter>& letters, const TextStyle& style, Vec2 box) {
    const Typesetter typesetter(style);
    const float leastScale = std::max(style.minSize / style.size, 0.1f);
    std::vector<Letter> scaled = letters;
    for (float scale = 1;; scale = std::max(scale * shrinkStep, leastScale)) {
        for (std::size_t i = 0; i < letters.size(); ++i) scaled[i].size = letters[i].size * scale;
        TextLayout layout = typesetter.Set(scaled, box.x);
        const bool fits = layout.size.x <= box.x + tolerance && layout.size.y <= box.y + tolerance;
        if (fits || !(scale > leastScale)) return layout;
    }
}

}  // namespace duskline
