#pragma once

#include "engine/render/view.h"
#include "engine/ui/text/text_block.h"

namespace duskline {

/// A text at a point of the world, in its object's x and y, readable from either side. Its size is in metres.
class WorldText final : public Component, public TextBlock {
public:
    WorldText();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether it shows through whatever stands before it.
    bool IsOnTop() const { return onTop; }
    /// Its own space to the world, as it is turned for that view.
    Mat4 MatrixFor(const View& view) const;
    void Paint(UiPainter& painter) const;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    bool facesCamera = false;
    bool onTop = false;
};

}  // namespace duskline
