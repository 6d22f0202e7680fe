/*
 * Measures characters and draws them as white pictures through FreeType. Advance and CapHeight are
 * shares of the em, taken unscaled, while Render makes pixels at a given size. Advance and Render
 * both choose their face through FaceFor, so a letter's width and picture agree. Each load
 * overwrites the face's one glyph slot, so metrics must be read before the next load.
 */
#include "engine/ui/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <ft2build.h>

namespace duskline {
namespace {

/// Small letters are drawn twice as wide as they show, so that they stay sharp wherever they fall between pixels.
constexpr int oversampledBelow = 48;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

const FT_Glyph_Metrics& UnscaledMetrics(FT_Face face, char32_t code) {
    FT_Load_Char(face, code, FT_LOAD_NO_SCALE);
    return face->glyph->metrics;
}

void Thicken(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    // FreeType takes the radius in 64ths of a pixel: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, RoundToInt(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture PictureOf(const FT_BitmapGlyphRec& glyph, int oversampling) {
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    Picture picture(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = picture.At(x + 1, y + 1);
            std::fill_n(pixel, 3, 255);
            pixel[3] = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
    }
    const Vec2 perPixel(oversampling, 1);
    // Undoes the oversampling: a bitmap 10 wide and 20 high, with left 4, top 20 and an
    // oversampling of 2, lies at (1.5, -1) with a size of (6, 22), margin included.
    return {std::move(picture),
            {Vec2(glyph.left - 1, glyph.top - height - 1) / perPixel, Vec2(width + 2, height + 2) / perPixel}};
}

}  // namespace

Font& Font::Of(Typeface typeface) {
    // In the order of Typeface. The first call opens them all, so one missing file makes it throw
    // whichever is asked for.
    static Font fonts[] = {Font("/usr/share/fonts/truetype/play/Play-Regular.ttf"),
                           Font("/usr/share/fonts/truetype/play/Play-Bold.ttf"),
                           Font("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf")};
    return fonts[static_cast<int>(typeface)];
}

Font::Font(const char* file) {
    if (FT_New_Face(Library(), file, 0, &face) != 0) {
        throw std::runtime_error(std::string("cannot read ") + file + ": install fonts-play and fonts-league-spartan");
    }
    capHeight = static_cast<float>(UnscaledMetrics(face, 'H').horiBearingY) / face->units_per_EM;
}

FT_FaceRec_* Font::FaceFor(char32_t code) const {
    return FT_Get_Char_Index(face, code) ? face : Of(Typeface::Bold).face;
}

float Font::Advance(char32_t code) {
    const auto [entry, added] = advances.try_emplace(code);
    // Characters below the space, such as a line break, keep the 0 that try_emplace gave them.
    if (added && code >= ' ') {
        const FT_Face source = FaceFor(code);
        entry->second = static_cast<float>(UnscaledMetrics(source, code).horiAdvance) / source->units_per_EM;
    }
    return entry->second;
}

GlyphPicture Font::Render(char32_t code, int pixelSize, float outline) {
    const FT_Face source = FaceFor(code);
    FT_Set_Pixel_Sizes(source, 0, pixelSize);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Char(source, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(source->glyph, &glyph)) {
        return {Picture(1, 1), {}};
    }
    // Thickened before it is widened, so that the outline is stretched with the letter and shows
    // equally wide on all sides.
    if (outline > 0) Thicken(glyph, outline);
    const int oversampling = pixelSize < oversampledBelow ? 2 : 1;
    FT_Matrix widen{oversampling << 16, 0, 0, 1 << 16};
    FT_Glyph_Transform(glyph, &widen, nullptr);
    // On success the bitmap replaces the outline, which is freed; on failure the glyph stays as it
    // was. Either way one FT_Done_Glyph is due.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphPicture result =
        drawn ? PictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph), oversampling) : GlyphPicture{Picture(1, 1), {}};
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace duskline
