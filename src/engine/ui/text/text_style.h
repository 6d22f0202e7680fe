#pragma once

#include "engine/ui/ui_rect.h"

namespace duskline {

enum class Typeface { Body, Bold, Title };

/// How a text is set. Lengths are in the units of the text's own space.
struct TextStyle {
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;

    Typeface font = Typeface::Bold;
    float size = 40;
    /// A text too large for its box shrinks, down to this size.
    float minSize = 24;
    UiAlign align = UiAlign::Center;
    bool wrap = true;
    bool upperCase = false;
    /// From baseline to baseline, as a share of the size.
    float lineSpacing = 1.2f;
    /// Between letters, as a share of the size.
    float letterSpacing = 0;
    /// The width of the line around the letters, and how far it drops below them, as shares of the size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0.04f, 0.07f, 0.15f};
};

}  // namespace duskline
