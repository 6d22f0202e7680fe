#include "toolkit/widgets/scroll_rect_focus.h"

#include "engine/ui/ui_scroll_view.h"
#include "toolkit/foundations/utility.h"

namespace duskline {

namespace {

Tween Scroll(Ref<UiScrollView> view, void (UiScrollView::*set)(float), float from, int index, float duration,
             bool snapping) {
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
    return Utility::Map(index, 0, std::ranges::count_if(items, &Transform::IsActiveSelf), 0, 1);
}

Tween ScrollRectFocus::DOHorizontalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping) {
    return Scroll(view, &UiScrollView::SetHorizontalPosition, view->HorizontalPosition(), index, duration, snapping);
}

Tween ScrollRectFocus::DOVerticalFocusOnItem(Ref<UiScrollView> view, int index, float duration, bool snapping) {
    return Scroll(view, &UiScrollView::SetVerticalPosition, view->VerticalPosition(), index, duration, snapping);
}

}  // namespace duskline
