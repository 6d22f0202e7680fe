/*
 * Steps through a list of rectangles on each press of space and hands the current one to the
 * shared focus display.
 */
#include "toolkit/tutorial/ui_focus_demo.h"

#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"
#include "toolkit/screen/common_stuffs.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {

REGISTER_COMPONENT(UIFocusDemo);

void UIFocusDemo::Describe(Fields& fields) {
    fields.Required("rects", rects);
}

void UIFocusDemo::OnUpdate() {
    if (!Input::KeyPressed(Key::Space)) return;
    // The index moves before it is used, so with three rectangles the presses show 1, 2, 0, and
    // index 2 gets Radial.
    currentIndex = (currentIndex + 1) % rects.size();
    const UIFocusType type = currentIndex + 1 == rects.size() ? UIFocusType::Radial : UIFocusType::Rectangular;
    CommonStuffs::Instance->uIFocus->ShowUIFocus(rects[currentIndex], {.type = type});
}

}  // namespace duskline
