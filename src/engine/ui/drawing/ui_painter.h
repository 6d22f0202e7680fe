#pragma once

#include "engine/ui/drawing/ui_atlas.h"
#include "engine/ui/drawing/ui_batch.h"
#include "engine/ui/projection.h"
#include "engine/ui/text/markup.h"

namespace duskline {

struct Brush {
    Color color;
    SpriteLook look = SpriteLook::Plain;
    float borderScale = 1;
    /// Adds light rather than covering.
    bool additive = false;
    /// Its strength at a point is the dot product of this with (x, y, 1).
    Vec3 ramp{0, 0, 1};
};

/// Draws sprites and letters in one object's space after another. Masks and fills cut the polygons themselves, so a
/// whole screen takes only a few calls.
class UiPainter {
public:
    /// Where, and how, the next object is drawn.
    struct Placement {
        Projection projection{Mat4(), Vec2(1)};
        /// In pixels.
        Rect clip;
        /// The pixels per unit that pictures are rasterised for.
        float detail = 1;
        float alpha = 1;
        bool grey = false;
        DepthMode depth = DepthMode::Off;
    };

    /// While it lasts, only what lies where both lines are positive is drawn.
    class Cut {
    public:
        Cut(UiPainter& painter, Vec3 first, Vec3 second) : lines(painter.cuts) {
            lines.insert(lines.end(), {first, second});
        }
        Cut(const Cut&) = delete;
        ~Cut() { lines.resize(lines.size() - 2); }

    private:
        std::vector<Vec3>& lines;
    };

    void Place(const Placement& value);
    /// Turns the present object anticlockwise about a point.
    void Turn(Vec2 centre, float degrees);
    bool Shows(const Rect& area) const;

    /// With no sprite, a plain colour.
    void Image(const Sprite* sprite, const Rect& area, Brush brush);
    /// `outline` thickens it by that share of its size.
    void Glyph(Typeface font, const Letter& letter, Vec2 pen, float outline, Color color);
    void Shaded(const Material& material, const Rect& area, Color color);

    /// Draws what has been collected.
    void Flush() { batch.Flush(); }
    void EndFrame();

private:
    void Sliced(const Sprite& sprite, const Rect& area, const Brush& brush);
    void Quad(UiBatch::Paint paint, const Rect& area, const Rect& uv, const Brush& brush);
    /// Moves a point to the nearest row of pixels, unless the object is turned.
    Vec2 OnPixelRow(Vec2 point) const;

    UiAtlas atlas;
    UiBatch batch;
    Placement placement;
    std::vector<Vec3> cuts;
    // Kept to spare allocations.
    std::vector<Vec2> polygon;
    std::vector<Vec2> kept;
    std::vector<UiBatch::Vertex> vertices;
};

}  // namespace duskline
