#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// Tells the parent's layout how to treat this object.
class UiLayoutItem final : public UiElement {
public:
    /// The size it prefers, for `Tweens().Resize`. A negative side leaves that to its rectangle.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }

    /// Its share of the room left over in a row or a column.
    float grow = 0;
    /// The layout leaves it alone.
    bool ignore = false;

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect& rect) override { rect.attached.item = this; }

    Vec2 size{-1};
};

}  // namespace duskline
