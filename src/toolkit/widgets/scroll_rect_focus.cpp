/*
 * Works out where a scroll view must stand to show one child of its content, and tweens it there.
 * There are two separate ways: the whole-items functions measure the laid-out children and pick a
 * travel that cuts none at the near edge, while the DO functions aim at the plain share that the
 * index makes of the active children. The first kind returns a position and leaves the scrolling
 * to the caller.
 */
#include "toolkit/widgets/scroll_rect_focus.h"

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"
#include "toolkit/foundations/utility.h"

namespace duskline {

namespace {

/// Layouts place items to within a fraction of a unit.
constexpr float slack = 0.5f;

/// The switched-on children of the content along the list, and the place among them of `item`, or -1.
std::pair<std::vector<ItemSpan>, int> Spans(Ref<UiScrollView> view, Ref<UiRect> item, int along) {
    const Ref<UiRect> content = view->Content();
    // The areas read below are only right after a layout pass, as children may have been added or
    // switched since the last one.
    content->RebuildLayout();
    const Rect contentArea = content->Area();
    std::vector<ItemSpan> spans;
    int target = -1;
    for (const Ref<Transform>& child : content->Children()) {
        const UiRect* rect = UiRect::From(child.Get());
        if (!rect || !child->IsActiveSelf()) continue;
        // The place counts only the children kept in the list, so it can be lower than the child's
        // index in the content.
        if (rect == item.Get()) target = static_cast<int>(spans.size());
        const Rect area = rect->Area();
        // The area is relative to the child's own origin, so the local position brings it into the
        // content's space.
        const float low = rect->LocalPosition()[along] + area.min[along];
        const float high = low + area.size[along];
        // Along the width the content starts at its left; along the height at its top.
        spans.push_back(along == 0 ? ItemSpan{low - contentArea.min.x, high - contentArea.min.x}
                                   : ItemSpan{contentArea.Max().y - high, contentArea.Max().y - low});
    }
    return {spans, target};
}

float WholeItemsTravel(Ref<UiScrollView> view, Ref<UiRect> item, int along) {
    const auto [spans, target] = Spans(view, item, along);
    const float length = view->Viewport()->Size()[along];
    const float range = view->Range(along);
    // A range of 0 means that the content fits its view, which would also make the division below
    // fail. A target of -1 means that the item is switched off or is no child of the content.
    if (range <= 0 || target < 0) return 0;
    return ScrollRectFocus::TravelShowingWholeItems(spans, target, length, range) / range;
}

Tween Scroll(Ref<UiScrollView> view, void (UiScrollView::*set)(float), float from, int index, float duration,
             bool snapping) {
    // Rounding turns a position from 0 to 1 into one of the two ends, so the view switches as the
    // value passes the middle.
    const auto scroll = [=](float position) { (*view.*set)(snapping ? std::round(position) : position); };
    return view->Tweens()
        .Value(from, ScrollRectFocus::GetFocusNormalizedValue(view, index), duration, scroll)
        .Tag(view);
}

}  // namespace

float ScrollRectFocus::GetFocusNormalizedValue(Ref<UiScrollView> view, int index) {
    const std::vector<Ref<Transform>> items = view->Content()->Children();
    if (index >= std::ssize(items)) {
        Log::Error("Index Out Of Range Exception : " + view->Name());
        return 0;
    }
    // With five active children, index 2 gives 0.4 and index 4 gives 0.8.
    return Utility::Map(index, 0, std::ranges::count_if(items, &Transform::IsActiveSelf), 0, 1);
}

// Takes items of 100 with gaps of 10, a view of 330 and a range of 210. For target 2, at 220 to
// 320, travels of 0, 100 and 210 all show it whole, with its middle 105, 5 and 105 away from the
// view's. The result is 100, and the view shows items 1 to 3.
float ScrollRectFocus::TravelShowingWholeItems(std::span<const ItemSpan> items, int target, float view, float range) {
    if (range <= 0 || items.empty()) return 0;
    // A negative target becomes a huge unsigned number and so picks the last item.
    const ItemSpan& shown = items[std::clamp<std::size_t>(target, 0, items.size() - 1)];
    const float middle = (shown.start + shown.end) / 2;
    const auto offCentre = [&](float travel) { return std::abs(middle - (travel + view / 2)); };
    std::optional<float> best;
    // The view may begin at the start, or just past any item, so that the whole gap before the next one shows.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float travel = i == 0 ? 0 : items[i - 1].end;
        // The spans must come in order along the list, since the search ends at the first travel
        // beyond the range. One that is over by no more than the slack still counts, and the clamp
        // at the end brings it back.
        if (travel > range + slack) break;
        const bool whole = shown.start >= travel - slack && shown.end <= travel + view + slack;
        if (whole && (!best || offCentre(travel) < offCentre(*best))) best = travel;
    }
    // Without a fitting start, as when the item is longer than the view, the item is centred as
    // far as the range allows.
    return std::clamp(best.value_or(middle - view / 2), 0.0f, range);
}

float ScrollRectFocus::WholeItemsHorizontalPosition(Ref<UiScrollView> view, Ref<UiRect> item) {
    return WholeItemsTravel(view, item, 0);
}

float ScrollRectFocus::WholeItemsVerticalPosition(Ref<UiScrollView> view, Ref<UiRect> item) {
    // The vertical position runs from 1 at the top to 0 at the bottom, so no travel gives 1.
    return 1 - WholeItemsTravel(view, item, 1);
}

Tween ScrollRectFocus::DOHorizontalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping) {
    return Scroll(view, &UiScrollView::SetHorizontalPosition, view->HorizontalPosition(), index, duration, snapping);
}

Tween ScrollRectFocus::DOVerticalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping) {
    return Scroll(view, &UiScrollView::SetVerticalPosition, view->VerticalPosition(), index, duration, snapping);
}

}  // namespace duskline
