#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/ui_graphic.h"

namespace duskline {

struct Material;
class UiOutline;
class UiShine;

/// A tinted sprite, or a plain colour when it has none. A sprite with a border is sliced; any other keeps its shape.
class UiImage final : public UiGraphic {
public:
    /// The way a fill grows. The round ones start at the top.
    enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

    const Asset<Sprite>& GetSprite() const { return sprite; }
    /// An image that is cleared of its sprite shows nothing.
    void SetSprite(Asset<Sprite> value);

    /// The share that shows, 0 to 1.
    float Fill() const { return fill; }
    void SetFill(float value) { fill = value > 0 ? Clamp01(value) : 0; }

    bool IsGreyscale() const { return greyscale; }
    void SetGreyscale(bool value) { greyscale = value; }

    /// With a material, its shader fills the rectangle in place of the sprite; see docs/ui.md.
    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> value) { material = std::move(value); }

    void Paint(UiPainter& painter, const Rect& area) const override;

private:
    friend class UiOutline;
    friend class UiShine;

    void Describe(Fields& fields) override;
    Rect ShownArea(const Rect& area) const;
    void PaintShine(UiPainter& painter, const Rect& area, float progress) const;
    void PaintLayers(UiPainter& painter, const Rect& area) const;

    Asset<Sprite> sprite;
    Asset<Material> material;
    bool cleared = false;
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    bool greyscale = false;
    /// Fills the rectangle even if that distorts the sprite.
    bool stretch = false;
    /// Scales a sliced sprite's edges.
    float borderScale = 1;
    /// Degrees a second, clockwise, in real time.
    float spin = 0;
    Ref<UiShine> shine;
    Ref<UiOutline> outline;
};

}  // namespace duskline
