#pragma once

#include "engine/engine.h"

namespace duskline {

class UiScrollView;

/// Scrolls a view towards one child of its content.
struct ScrollRectFocus {
    /// The index as a share, 0 to 1, of the children that are switched on.
    static float GetFocusNormalizedValue(Ref<UiScrollView> view, int index);
    /// With `snapping`, the position jumps between the two ends.
    static Tween DOHorizontalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping = false);
    static Tween DOVerticalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping = false);
};

}  // namespace duskline
