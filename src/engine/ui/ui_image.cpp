/*
 * Paints a sprite or a plain colour, whole or partly filled, with an optional outline and a moving
 * band of light. Paint leaves early when nothing would show, then hands the area to PaintLayers
 * once, or once for each convex piece of a partial fill with a cut set on the painter. PaintLayers
 * draws the outline, the image and the shine in that order, so that each lies over the one before.
 */
#include "engine/ui/ui_image.h"

#include "engine/core/game_time.h"
#include "engine/render/material.h"
#include "engine/ui/drawing/ui_painter.h"
#include "engine/ui/ui_outline.h"
#include "engine/ui/ui_shine.h"

namespace duskline {
namespace {

constexpr int outlineCopies = 12;
const Vec2 shineDirection{0.94f, -0.34f};
/// Half the band's width, as a share of the way it goes.
constexpr float shineHalfWidth = 0.16f;
/// Light that is added to the image.
const Color shineLight{0.38f, 0.38f, 0.42f};

/// Positive on the side of `point` that the normal points to.
Vec3 Beyond(Vec2 point, Vec2 normal) {
    // The line is kept as (normal, offset), so negating all three numbers swaps its sides. Point
    // (10, 0) with normal (1, 0) gives (1, 0, -10), which is 5 at x = 15.
    return {normal, -Dot(point, normal)};
}

/// The largest area of the sprite's shape in the middle of the given one.
Rect Contained(Vec2 spriteSize, const Rect& area) {
    // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4, and
    // shows at 200 by 100.
    const Vec2 size = spriteSize * std::min(area.size.x / spriteSize.x, area.size.y / spriteSize.y);
    return {area.Centre() - size * 0.5f, size};
}

int CoordinateOf(UiImage::FillDirection direction) {
    // This and the two tests below rely on the order of FillDirection: pairs that share an axis,
    // the reversed one second, the round pair last.
    return static_cast<int>(direction) / 2;
}
bool IsReversed(UiImage::FillDirection direction) {
    return static_cast<int>(direction) % 2 == 1;
}
bool IsRound(UiImage::FillDirection direction) {
    return direction >= UiImage::FillDirection::Clockwise;
}

Rect FilledPart(Rect area, UiImage::FillDirection direction, float fill) {
    const int i = CoordinateOf(direction);
    // The start moves before the size shrinks, as it needs the full size. Filling Left by 0.25 in
    // a width of 200 moves it by 150 and leaves 50.
    if (IsReversed(direction)) area.min[i] += area.size[i] * (1 - fill);
    area.size[i] *= fill;
    return area;
}

/// The convex pieces, each between two lines, that make up the filled part.
std::vector<std::array<Vec3, 2>> FilledPieces(const Rect& area, UiImage::FillDirection direction, float fill) {
    if (!IsRound(direction)) {
        const Rect part = FilledPart(area, direction, fill);
        const Vec2 normal = CoordinateOf(direction) == 0 ? Vec2(1, 0) : Vec2(0, 1);
        return {{Beyond(part.min, normal), Beyond(part.Max(), -normal)}};
    }
    // The side that a hand starting at the top has yet to sweep after so many turns. At 0 it is
    // the right half for a clockwise fill, and at 0.25 the lower half.
    const auto after = [&](float turns) {
        const float angle = 2 * pi * turns;
        return Beyond(area.Centre(), {IsReversed(direction) ? -std::cos(angle) : std::cos(angle), -std::sin(angle)});
    };
    // Up to half a turn, the wedge lies between two lines. A larger one is not convex, so it
    // becomes the first half plus the swept part of the other half.
    if (fill <= 0.5f) return {{after(0), -after(fill)}};
    return {{after(0), after(0)}, {-after(0), -after(fill)}};
}

}  // namespace

REGISTER_COMPONENT(UiImage);

void UiImage::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("material", material);
    fields.Optional("fill", fill);
    fields.Optional("fillDirection", fillDirection);
    fields.Optional("greyscale", greyscale);
    fields.Optional("stretch", stretch);
    fields.Optional("borderScale", borderScale);
    fields.Optional("spin", spin);
}

void UiImage::SetSprite(Asset<Sprite> value) {
    sprite = std::move(value);
    // Tests the member because `value` has been moved from. An image that never had a sprite is
    // not cleared, and paints as a plain colour.
    cleared = !sprite;
}

Rect UiImage::ShownArea(const Rect& area) const {
    return sprite && !sprite->Border() && !stretch ? Contained(sprite->Size(), area) : area;
}

void UiImage::Paint(UiPainter& painter, const Rect& area) const {
    if (cleared || fill <= 0 || IsEmpty(area) || !painter.Shows(area)) return;
    // A material returns here, before spin, partial fill, outline and shine come into play.
    if (material) return painter.Shaded(*material, area, GetColor());
    if (spin != 0) painter.Turn(area.Centre(), Wrap(-spin * Time::RealNow(), 360));
    const Rect shown = ShownArea(area);
    if (fill >= 1) return PaintLayers(painter, shown);

    // A sliced bar keeps both its ends.
    const bool sliced = sprite && sprite->Border() && sprite->Border()->Total() != Vec2();
    // The area itself shrinks here instead of being cut: a bar 200 wide at fill 0.25 is painted as
    // a whole sprite 50 wide.
    if (sliced && !IsRound(fillDirection)) return PaintLayers(painter, FilledPart(shown, fillDirection, fill));
    // Each piece paints the full area under its own cut, so the sprite keeps its scale while the
    // fill changes.
    for (const auto& [first, second] : FilledPieces(shown, fillDirection, fill)) {
        const UiPainter::Cut cut(painter, first, second);
        PaintLayers(painter, shown);
    }
}

void UiImage::PaintLayers(UiPainter& painter, const Rect& area) const {
    if (outline && outline->IsEnabled()) {
        // The outline fades with the image: 0.5 on both gives 0.25.
        const Color color = outline->GetColor().WithAlpha(outline->GetColor().a * Alpha());
        const Brush brush{.color = color, .look = SpriteLook::Shape, .borderScale = borderScale};
        for (int i = 0; i < outlineCopies; ++i) {
            // The copies sit 30 degrees apart on a circle whose radius is the outline's width.
            const float angle = 2 * pi * static_cast<float>(i) / outlineCopies;
            const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * outline->Width();
            painter.Image(sprite.Get(), {area.min + shift, area.size}, brush);
        }
    }
    const SpriteLook look = greyscale ? SpriteLook::Grey : SpriteLook::Plain;
    painter.Image(sprite.Get(), area, {.color = GetColor(), .look = look, .borderScale = borderScale});
    if (const auto progress = shine ? shine->Progress() : std::nullopt) PaintShine(painter, area, *progress);
}

void UiImage::PaintShine(UiPainter& painter, const Rect& area, float progress) const {
    // The area's extent along the band's path; 100 by 100 gives 94 + 34 = 128.
    const float way = Dot(glm::abs(shineDirection), area.size);
    const float halfWidth = way * shineHalfWidth;
    // The extra half width at both ends puts the band just outside the area at progress 0 and 1.
    const Vec2 crest = area.Centre() + shineDirection * (progress - 0.5f) * (way + 2 * halfWidth);
    for (const Vec2& side : {shineDirection, -shineDirection}) {
        // Each half of the band fades from 1 at the crest to 0 at its outer edge. The cut keeps
        // the halves from overlapping at the crest.
        const Vec3 ramp = Beyond(crest + side * halfWidth, -side) / halfWidth;
        const UiPainter::Cut cut(painter, Beyond(crest, side), ramp);
        painter.Image(sprite.Get(), area, {shineLight.WithAlpha(Alpha()), SpriteLook::Shape, borderScale, true, ramp});
    }
}

}  // namespace duskline
