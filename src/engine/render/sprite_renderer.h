#pragma once

#include "engine/content/asset.h"
#include "engine/render/renderer.h"

namespace duskline {

class Sprite;

/// An unlit picture in the world, in its object's x and y, seen from both sides.
/// The property "_FillAmount" (0 to 1, by default 1) shows a share of it.
class SpriteRenderer final : public Renderer {
public:
    /// From its left, from its bottom, or clockwise from its top.
    enum class Fill { Horizontal, Vertical, Radial };

    void Submit(DrawList& list) override;

    Asset<Sprite> sprite;
    Color color;
    /// Metres.
    Vec2 size{1};

private:
    void Describe(Fields& fields) override;

    Fill fill = Fill::Horizontal;
    /// Turns to the camera by itself.
    bool facesCamera = false;
    /// Shows through whatever stands before it.
    bool onTop = false;
};

}  // namespace duskline
