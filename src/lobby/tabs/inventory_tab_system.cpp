/*
 * Fits the tab holder to the height of the page on show, after each selection and each time the
 * component is enabled.
 */
#include "lobby/tabs/inventory_tab_system.h"

#include "engine/ui/ui_rect.h"

namespace duskline {

REGISTER_COMPONENT(InventoryTabSystem);

void InventoryTabSystem::Describe(Fields& fields) {
    TabSystem::Describe(fields);
    fields.Required("TabHolder", TabHolder);
    fields.Optional("refreshLayouts", refreshLayouts);
    fields.Action("OnToggleInventoryView", this, &InventoryTabSystem::OnToggleInventoryView);
    fields.Action("SetActiveWindow", this, &InventoryTabSystem::SetActiveWindow);
}

void InventoryTabSystem::OnToggleInventoryView(bool state) {
    if (state) ActivateWindow(DefaultActiveWindow, true);
}

void InventoryTabSystem::SetActiveWindow(int index) {
    ActivateWindow(TabInfos.at(index).tabWindow, true);
}

void InventoryTabSystem::OnClickAnyTabButton(Ref<TabButton> button, bool switchWindowInstantly) {
    // The base call has to come first, because RefreshLayout measures the page that it stores in
    // SelectedTabInfo.
    TabSystem::OnClickAnyTabButton(button, switchWindowInstantly);
    RefreshLayout();
}

void InventoryTabSystem::RefreshLayout() {
    // The component can be enabled before its first selection; the default page is then measured
    // instead.
    const Ref<TabWindow> page = SelectedTabInfo.tabWindow ? SelectedTabInfo.tabWindow : DefaultActiveWindow;
    if (!IsActive() || !page) return;
    const Ref<UiRect> pageRect = page->Get<UiRect>();
    // The page is rebuilt before its height is read, and the surrounding layouts come last so that
    // they see the holder's new height.
    pageRect->RebuildLayout();
    TabHolder->SetHeight(pageRect->Height());
    for (const Ref<UiRect>& layout : refreshLayouts) layout->RebuildLayout();
}

}  // namespace duskline
