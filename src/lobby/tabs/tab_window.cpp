/*
 * Raises a page's toggle event only when its selected state really changes, and makes a selected
 * bottom-bar page opaque and responsive.
 */
#include "lobby/tabs/tab_window.h"

#include "engine/ui/ui_group.h"

namespace duskline {

REGISTER_COMPONENT(TabWindow);
REGISTER_COMPONENT(BottomNavTabWindow);
REGISTER_COMPONENT(InventoryTabWindow);

void TabWindow::SetSelected(bool state) {
    if (std::exchange(isSelected, state) != state) OnToggleEvent.Raise(state);
}

void BottomNavTabWindow::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
}

void BottomNavTabWindow::OnSelectWindow() {
    // Raises the event first, so listeners run before the group is opaque and takes touches.
    TabWindow::OnSelectWindow();
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksTouches(true);
    canvasGroup->SetInteractable(true);
}

}  // namespace duskline
