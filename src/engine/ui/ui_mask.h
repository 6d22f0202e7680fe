#pragma once

#include "engine/ui/ui_element.h"

namespace duskline {

/// Hides whatever of its descendants lies outside its rectangle, from the eye and from touches.
class UiMask final : public UiElement {
private:
    void AttachTo(UiRect& rect) override { rect.attached.mask = this; }
};

}  // namespace duskline
