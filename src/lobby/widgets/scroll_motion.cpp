/*
 * Animates one axis of a scroll view by giving the view's own tweens a getter and a setter. The
 * lambdas hold their own copy of the view reference, because they run after the function has
 * returned.
 */
#include "lobby/widgets/scroll_motion.h"

#include "engine/ui/ui_scroll_view.h"

namespace duskline {

Tween ScrollVertically(Ref<UiScrollView> view, float position, float seconds) {
    return view->Tweens().Property<float>(
        view, [view] { return view->VerticalPosition(); }, [view](float value) { view->SetVerticalPosition(value); },
        position, seconds);
}

Tween ScrollHorizontally(Ref<UiScrollView> view, float position, float seconds) {
    return view->Tweens().Property<float>(
        view, [view] { return view->HorizontalPosition(); },
        [view](float value) { view->SetHorizontalPosition(value); }, position, seconds);
}

}  // namespace duskline
