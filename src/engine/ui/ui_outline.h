#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// While enabled, draws a line around the shape of its object's image.
class UiOutline final : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Width() const { return width; }

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override;

    Color color;
    float width = 6;
};

}  // namespace duskline
