#pragma once

#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_style.h"

namespace duskline {

/// Letters broken into lines and given their places.
struct TextLayout {
    /// Shrinks them, as far as the style allows, until they fit the box.
    static TextLayout Fitted(const std::vector<Letter>& letters, const TextStyle& style, Vec2 box);

    /// Where the block lies when it is aligned in that area.
    Rect AreaIn(const Rect& area, UiAlign align) const {
        return {area.min + (area.size - size) * SharesOf(align), size};
    }

    struct Placed {
        Letter letter;
        /// On the baseline, from the block's bottom left.
        Vec2 pen;
    };
    /// One for every letter, spaces and line breaks too.
    std::vector<Placed> letters;
    Vec2 size;
};

}  // namespace duskline
