#pragma once

#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/ui/text/text_style.h"

struct FT_FaceRec_;

namespace duskline {

/// A letter in white, with a clear pixel all round.
struct GlyphPicture {
    Picture picture;
    /// Where it lies, in pixels from the pen on the baseline.
    Rect area;
};

/// One of the installed typefaces. Measures are shares of the text's size.
class Font {
public:
    /// Throws when its file is not installed.
    static Font& Of(Typeface typeface);

    float Advance(char32_t code);
    float CapHeight() const { return capHeight; }
    /// `outline` is how many pixels it is thickened by on every side.
    GlyphPicture Render(char32_t code, int pixelSize, float outline);

private:
    explicit Font(const char* file);
    /// This face, or the bold one for a character that this one lacks.
    FT_FaceRec_* FaceFor(char32_t code) const;

    FT_FaceRec_* face = nullptr;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace duskline
