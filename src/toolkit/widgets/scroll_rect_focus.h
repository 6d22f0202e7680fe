#pragma once

#include <span>

#include "engine/engine.h"

namespace duskline {

class UiRect;
class UiScrollView;

/// Where an item of a list lies along it, from the start of the list's content: its left end, or its top.
struct ItemSpan {
    float start = 0;
    float end = 0;
};

/// Scrolls a view towards one child of its content.
struct ScrollRectFocus {
    /// How far a list travels from its start so that the item at `target` shows whole, as near the middle as it can
    /// be, and the view begins at the list's start or just past an item, so that no item, nor a tag over an item's
    /// corner, is cut at that edge. A view as long as a whole number of items and their gaps cuts none at the other
    /// edge either; else only the list's far end, or a view shorter than an item, cuts one.
    static float TravelShowingWholeItems(std::span<const ItemSpan> items, int target, float view, float range);
    /// That travel as a normalised position of the view, for an item that is a child of its content.
    static float WholeItemsHorizontalPosition(Ref<UiScrollView> view, Ref<UiRect> item);
    static float WholeItemsVerticalPosition(Ref<UiScrollView> view, Ref<UiRect> item);

    /// The index as a share, 0 to 1, of the children that are switched on.
    static float GetFocusNormalizedValue(Ref<UiScrollView> view, int index);
    /// With `snapping`, the position jumps between the two ends.
    static Tween DOHorizontalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping = false);
    static Tween DOVerticalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping = false);
};

}  // namespace duskline
