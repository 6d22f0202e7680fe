#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

class UiPainter;

/// What an image and a text have in common. An object has at most one; a disabled one is neither seen nor touched.
class UiGraphic : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether it catches touches, whatever its alpha. Unless told, it does when its object handles them.
    bool BlocksTouches() const;
    void SetBlocksTouches(bool value) { blocks = value; }

    /// Resizes its rectangle, if that follows what it shows.
    virtual void FitRect() {}
    virtual void Paint(UiPainter& painter, const Rect& area) const = 0;

protected:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override;

private:
    Color color;
    std::optional<bool> blocks;
};

}  // namespace duskline
