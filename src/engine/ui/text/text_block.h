#pragma once

#include <limits>

#include "engine/ui/text/text_style.h"

namespace duskline {

class UiPainter;
struct TextLayout;

/// The words and the look of a text, on a canvas or in the world.
/// Markup: `<color=#RRGGBB>`, `<color=red>`, `<size=50>`, `<size=80%>`, closed or not.
class TextBlock {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// As the player reads it: without markup.
    std::string PlainText() const;

    float FontSize() const { return style.size; }
    void SetFontSize(float value);

    /// Markup is not counted.
    int CharacterCount() const;
    /// Only so many characters are drawn; the rest keep their room. All of them, unless told.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    /// Off for what a player typed, so that it shows as it is.
    void SetMarkupEnabled(bool value);

protected:
    void DescribeText(Fields& fields);
    /// Kept until the text, the style or the box changes. A side of the box may be infinite.
    const TextLayout& LayoutIn(Vec2 box) const;
    void PaintText(UiPainter& painter, const Rect& area, Vec2 box, Color color) const;

    TextStyle style;

private:
    std::string text;
    bool markup = true;
    int visibleCharacters = std::numeric_limits<int>::max();
    mutable std::shared_ptr<const TextLayout> layout;
    mutable Vec2 layoutBox;
};

}  // namespace duskline
