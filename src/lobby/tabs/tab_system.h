#pragma once

#include "lobby/tabs/tab_button.h"
#include "lobby/tabs/tab_window.h"

namespace duskline {

class UiRect;

struct TabInfo {
    Ref<TabButton> tabButton;
    Ref<TabWindow> tabWindow;

    void Describe(Fields& fields);
};

/// An ordered list of tabs, of which exactly one is selected once it has started.
class TabSystem : public Component {
public:
    /// Carries the tab's index. Only a press raises it, not a page opened from code.
    Event<int> OnTabSelectEvent;
    std::vector<TabInfo> TabInfos;

    /// Does nothing for a window that is not one of its pages.
    void ActivateWindow(Ref<TabWindow> windowToActivate, bool instantly);

protected:
    void Describe(Fields& fields) override;
    void OnStart() override;
    /// After the screens on its pages, which must be listening when the first page is chosen.
    int HookOrder() const override { return 1; }

    virtual void OnClickAnyTabButton(Ref<TabButton> button, bool switchWindowInstantly);
    virtual void SetButtonSelectState(Ref<TabButton>) {}
    virtual void SetButtonUnselectState(Ref<TabButton>) {}
    virtual void SwitchWindow(Ref<TabWindow> previousWindow, Ref<TabWindow> currentWindow, bool instantly);
    /// -1 for anything but one of its pages.
    int IndexOf(Ref<TabWindow> window) const;

    Ref<UiRect> ButtonHolder;
    Ref<TabWindow> DefaultActiveWindow;
    /// Empty until the first selection.
    TabInfo SelectedTabInfo;

private:
    void OnPress(Ref<TabButton> button);
};

}  // namespace duskline
