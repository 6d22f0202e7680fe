/*
 * Turns sprites, letters and shaded rectangles into polygons for the batch. Place comes first: it
 * sets the projection, clip, detail and alpha for the calls that follow, and turns the clip into
 * cut lines in the object's own space. Every shape ends in Quad, which cuts its rectangle by those
 * lines and by the ones a living Cut has added, and then projects the corners. EndFrame flushes
 * before it trims the atlas, since collected polygons still point at its pages.
 */
#include "engine/ui/drawing/ui_painter.h"

namespace duskline {
namespace {

constexpr int smallestLetterPixels = 5;
constexpr int largestLetterPixels = 400;
/// A plain colour over more pixels than this is worth a draw call of its own.
constexpr float ownCallPixels = 20000;

float ValueAt(Vec3 line, Vec2 point) {
    return Dot(line, Vec3(point, 1));
}

/// The part of a convex polygon where the line is not negative.
void CutPolygon(const std::vector<Vec2>& polygon, Vec3 line, std::vector<Vec2>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = ValueAt(line, from), b = ValueAt(line, to);
        if (a >= 0) kept.push_back(from);
        // The value runs evenly from a to b along the side, so it is 0 at a / (a - b): with 3 and
        // -1, three quarters of the way. The signs differ here, so the divisor cannot be 0.
        if ((a >= 0) != (b >= 0)) kept.push_back(Mix(from, to, a / (a - b)));
    }
}

Color Greyed(Color color) {
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {grey, grey, grey, color.a};
}

std::array<std::uint8_t, 4> PremultipliedBytes(Color color, float alpha, bool additive) {
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * Clamp01(alpha) * 255 + 0.5f);
    };
    // In premultiplied blending an alpha of 0 keeps all of what lies behind, so the colour is
    // added to it.
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// The four lines, along one coordinate, that cut an area into edges and a middle.
std::array<float, 4> Stops(const Rect& area, const UiEdges& edges, Vec2 scale, int i) {
    const float from = area.min[i], to = area.Max()[i];
    // An area from 0 to 100 with edges of 10 and 20 at scale 1 gives 0, 10, 80 and 100.
    return {from, from + edges.bottomLeft[i] * scale[i], to - edges.topRight[i] * scale[i], to};
}

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int x, int y) {
    return {{xs[x], ys[y]}, {xs[x + 1] - xs[x], ys[y + 1] - ys[y]}};
}

}  // namespace

void UiPainter::Place(const Placement& value) {
    placement = value;
    cuts.clear();
    const Projection& projection = placement.projection;
    for (int i : {0, 1}) {
        const float from = placement.clip.min[i], to = placement.clip.Max()[i];
        // A clip side on or outside the picture's edge needs no line, since the GPU clips there
        // anyway.
        if (from > 0) cuts.push_back(projection.LineAt(i, from));
        if (to < projection.pictureSize[i]) cuts.push_back(-projection.LineAt(i, to));
    }
}

void UiPainter::Turn(Vec2 centre, float degrees) {
    const Quat turn = AngleAxis(degrees, axis::forward);
    // The shift keeps the centre in place: turning (10, 0) by 90 degrees gives (0, 10), and the
    // shift of (10, -10) brings it back.
    placement.projection.toClip *= Compose(Vec3(centre, 0) - turn * Vec3(centre, 0), turn, Vec3(1));
    // Cut lines are in the object's space, so they are worked out again for the turned one. This
    // drops the lines of any Cut, so turn before making one.
    Place(placement);
}

bool UiPainter::Shows(const Rect& area) const {
    // Tests the box around the projected area, so a turned area may pass though none of it is
    // inside the clip.
    return placement.projection.BoxOf(area).Overlaps(placement.clip);
}

void UiPainter::Image(const Sprite* sprite, const Rect& area, Brush brush) {
    if (placement.grey && brush.look == SpriteLook::Plain) brush.look = SpriteLook::Grey;
    if (brush.look == SpriteLook::Grey) brush.color = Greyed(brush.color);
    if (!sprite) {
        const Vec2 pixels = area.size * placement.detail;
        const Patch& white = atlas.White();
        // Small areas use the atlas's white patch and can share a draw call with sprites. One of
        // 200 by 150 pixels, 30000 in all, goes without a texture.
        return Quad({.page = pixels.x * pixels.y > ownCallPixels ? nullptr : white.page}, area, white.uv, brush);
    }
    if (sprite->Border() && sprite->Border()->Total() != Vec2()) return Sliced(*sprite, area, brush);
    const Vec2 scale = area.size / sprite->Size() * placement.detail;
    // The larger scale keeps a stretched sprite sharp along both axes.
    const Patch& patch = atlas.Find(*sprite, std::max(scale.x, scale.y), brush.look);
    Quad({.page = patch.page}, area, patch.uv, brush);
}

void UiPainter::Sliced(const Sprite& sprite, const Rect& area, const Brush& brush) {
    const UiEdges& border = *sprite.Border();
    // Edges too large for the area shrink together, so that corners stay round.
    const Vec2 room = area.size / glm::max(border.Total(), Vec2(1));
    // Borders that total 40 by 40 in an area of 100 by 20 have room for 2.5 and 0.5, so the scale
    // is 0.5 and the edges just fill the height. The lower limit of 1 avoids dividing by 0 when
    // one axis has no border.
    const Vec2 scale(std::min({brush.borderScale, room.x, room.y}));
    const Patch& patch = atlas.Find(sprite, scale.x * placement.detail, brush.look);
    // Negative in y, as is the patch's height, so the same Stops also work from the bottom up in
    // the texture.
    const Vec2 uvPerUnit = patch.uv.size / sprite.Size();
    const auto xs = Stops(area, border, scale, 0), ys = Stops(area, border, scale, 1);
    const auto us = Stops(patch.uv, border, uvPerUnit, 0), vs = Stops(patch.uv, border, uvPerUnit, 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) Quad({.page = patch.page}, Cell(xs, ys, x, y), Cell(us, vs, x, y), brush);
    }
}

void UiPainter::Glyph(Typeface font, const Letter& letter, Vec2 pen, float outline, Color color) {
    if (letter.code <= ' ') return;
    const int wanted = RoundToInt(letter.size * placement.detail);
    const int pixels = std::clamp(wanted, smallestLetterPixels, largestLetterPixels);
    // A clamped letter is stretched to its true size: if 2 pixels are wanted, 5 are rasterised,
    // and each spans a fifth of the letter's size.
    const float unitsPerPixel = pixels == wanted ? 1 / placement.detail : letter.size / static_cast<float>(pixels);
    const Patch& patch = atlas.Find(font, letter.code, pixels, outline * static_cast<float>(pixels));
    const Rect area{OnPixelRow(pen) + patch.area.min * unitsPerPixel, patch.area.size * unitsPerPixel};
    Quad({.page = patch.page}, area, patch.uv, {.color = placement.grey ? Greyed(color) : color});
}

void UiPainter::Shaded(const Material& material, const Rect& area, Color color) {
    Quad({.material = &material, .rectSize = area.size}, area, {{0, 0}, {1, 1}}, {.color = color});
}

void UiPainter::EndFrame() {
    Flush();
    atlas.Trim();
}

Vec2 UiPainter::OnPixelRow(Vec2 point) const {
    const Projection& projection = placement.projection;
    const float row = projection.ToPixels(point).y;
    const float rowsPerUnit = projection.toClip[1].y / projection.toClip[3].w * projection.pictureSize.y / 2;
    // Fails for turned or resized objects, where moving to a row would gain nothing. Otherwise row
    // 10.6 moves up to 11, and 10.5 down to 10.
    const bool pixelForPixel = std::abs(rowsPerUnit / placement.detail - 1) < 0.001f;
    // Not halfway, where texts often lie and would flicker between two rows.
    return pixelForPixel ? point + Vec2(0, (std::floor(row + 0.47f) - row) / rowsPerUnit) : point;
}

void UiPainter::Quad(UiBatch::Paint paint, const Rect& area, const Rect& uv, const Brush& brush) {
    // The size divides below, so it must not be 0.
    if (IsEmpty(area)) return;
    polygon = {area.min, {area.min.x, area.Max().y}, area.Max(), {area.Max().x, area.min.y}};
    for (Vec3 line : cuts) {
        CutPolygon(polygon, line, kept);
        polygon.swap(kept);
    }
    // Texture coordinates are measured from the whole area, so a cut sprite loses a part instead
    // of being squeezed.
    vertices.clear();
    for (Vec2 point : polygon) {
        const float alpha = brush.color.a * placement.alpha * ValueAt(brush.ramp, point);
        vertices.push_back({placement.projection.ToClip(point), uv.min + (point - area.min) / area.size * uv.size,
                            PremultipliedBytes(brush.color, alpha, brush.additive)});
    }
    paint.depth = placement.depth;
    batch.Add(paint, vertices);
}

}  // namespace duskline
