/*
 * Keeps the current tab and passes each change on to the buttons and pages. Presses and
 * ActivateWindow meet in OnClickAnyTabButton, which unselects the other buttons, selects the
 * chosen one and then hands the old and new pages to SwitchWindow. Derived bars override these
 * steps to add their own look or movement.
 */
#include "lobby/tabs/tab_system.h"

#include "engine/ui/ui_rect.h"

namespace duskline {

REGISTER_COMPONENT(TabSystem);

void TabInfo::Describe(Fields& fields) {
    fields.Required("tabButton", tabButton);
    fields.Required("tabWindow", tabWindow);
}

void TabSystem::Describe(Fields& fields) {
    fields.Required("ButtonHolder", ButtonHolder);
    fields.Required("TabInfos", TabInfos);
    fields.Optional("DefaultActiveWindow", DefaultActiveWindow);
}

void TabSystem::OnStart() {
    int index = 0;
    for (const TabInfo& tab : TabInfos) {
        tab.tabButton->Init(index++);
        tab.tabButton->OnSelectEvent = {this, &TabSystem::OnPress};
    }
    ButtonHolder->RebuildLayout();
    ActivateWindow(DefaultActiveWindow, true);
}

void TabSystem::ActivateWindow(Ref<TabWindow> windowToActivate, bool instantly) {
    const int index = IndexOf(windowToActivate);
    if (index >= 0) OnClickAnyTabButton(TabInfos[index].tabButton, instantly);
}

void TabSystem::OnPress(Ref<TabButton> button) {
    OnClickAnyTabButton(button, false);
    // Raised after the switch, so listeners find the new page already selected. Pressing the
    // current tab again raises it too.
    OnTabSelectEvent.Raise(button->Index);
}

void TabSystem::OnClickAnyTabButton(Ref<TabButton> button, bool switchWindowInstantly) {
    if (!button) return Log::Info("button null");
    // Has to be read before the loop overwrites SelectedTabInfo; it is empty at the first
    // selection.
    const Ref<TabWindow> previous = SelectedTabInfo.tabWindow;
    for (const TabInfo& tab : TabInfos) {
        if (tab.tabButton == button) {
            SelectedTabInfo = tab;
            continue;
        }
        SetButtonUnselectState(tab.tabButton);
        tab.tabButton->OnUnselectButton();
    }
    SetButtonSelectState(button);
    button->OnSelectButton();
    SwitchWindow(previous, SelectedTabInfo.tabWindow, switchWindowInstantly);
}

void TabSystem::SwitchWindow(Ref<TabWindow>, Ref<TabWindow> currentWindow, bool) {
    // Pages are left before the new one is entered, so a listener hears false from the old page
    // before true from the new one. Pages that were left earlier raise nothing, as their state
    // does not change.
    for (const TabInfo& tab : TabInfos) {
        if (tab.tabWindow != currentWindow) tab.tabWindow->OnUnselectWindow();
    }
    currentWindow->OnSelectWindow();
}

int TabSystem::IndexOf(Ref<TabWindow> window) const {
    const auto found = std::ranges::find(TabInfos, window, &TabInfo::tabWindow);
    return found == TabInfos.end() ? -1 : static_cast<int>(found - TabInfos.begin());
}

}  // namespace duskline
