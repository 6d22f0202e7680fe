/*
 * Compares an item's rectangle with the viewport on each scroll and sets the alpha when the answer
 * changes. Init connects the item to its scroll view.
 */
#include "toolkit/widgets/ui_hide_offscreen.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {

REGISTER_COMPONENT(UIHideOffscreen);

void UIHideOffscreen::OnLoaded() {
    canvasGroup = Get<UiGroup>();
    if (!canvasGroup) ReportFault("needs a UiGroup on its object");
}

void UIHideOffscreen::Init(Ref<UiScrollView> scrollView, Ref<UiRect> viewport) {
    // An item given to another view must stop listening to the former one.
    if (scrollRect) scrollRect->OnScrolled.UnsubscribeAll(this);
    scrollRect = scrollView;
    viewRect = viewport;
    scrollRect->OnScrolled.Subscribe(this, &UIHideOffscreen::UpdateVisual);
}

void UIHideOffscreen::UpdateVisual() {
    const Ref<UiRect> myRect = canvasGroup->GetRect();
    // Before Init there is no viewport, and the item stays as it is.
    if (!viewRect || Overlaps(myRect, viewRect) == isVisible) return;
    isVisible = !isVisible;
    canvasGroup->SetAlpha(isVisible ? 1 : 0);
    if (!isVisible || !animate) return;
    // Finishing the last punch first lets the new one start from the resting scale.
    CompleteTweens(myRect);
    Tweens().PunchScale(myRect, 0.06f, 0.3f, {.vibrato = 3});
}

}  // namespace duskline
