#pragma once

#include "lobby/tabs/bottom_nav_tab_button.h"
#include "lobby/tabs/tab_system.h"

namespace duskline {

/// The bottom bar's pages, from left to right. `Map` is the home tab.
enum class BottomTabType { Shop, Wayfarer, Map, Inventory, BossRush };

/// The lobby's bottom bar. Its pages slide sideways, and only the current one stays active.
class BottomNavTabSystem final : public TabSystem {
public:
    /// In the order of BottomTabType.
    std::vector<Ref<BottomNavTabButton>> BottomNavTabButtons;

    void GoToTab(int index, bool instantly);
    int CurrentTabIndex() const { return currentTabIndex; }
    /// Slides the bar in or out; the selection stays.
    void ToggleUI(bool state);

    /// These change only the button's look.
    void SetNavBtnSelected(Ref<BottomNavTabButton> button) { button->SetRaised(true); }
    void SetNavBtnUnselected(Ref<BottomNavTabButton> button) { button->SetRaised(false); }

    /// Places the buttons by hand, for a bar whose holder has no layout.
    void UpdateButtonLayout(bool instantly);

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void SetButtonSelectState(Ref<TabButton> button) override;
    void SetButtonUnselectState(Ref<TabButton> button) override;
    void SwitchWindow(Ref<TabWindow> previousWindow, Ref<TabWindow> currentWindow, bool instantly) override;
    Tween SlidePage(Ref<TabWindow> page, float fromX, float toX, float seconds);

    Ref<UiGroup> canvasGroup;
    float SelectedTabButtonWidth = 500;
    float WindowMoveDuration = 0.4f;
    float ButtonAnimDuration = 0.2f;
    float defaultRectYPosition = 0;
    int currentTabIndex = 0;
};

}  // namespace duskline
