/*
 * Turns the selection of a tab into pages that slide sideways. The base class updates the buttons
 * and then calls SwitchWindow, which tells the pages, compares their indices to find the
 * direction, and slides the old page out while the new one comes in. The order of the tabs
 * therefore has to match their order on screen. ToggleUI moves the bar itself and touches neither
 * the pages nor the selection.
 */
#include "lobby/tabs/bottom_nav_tab_system.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

/// Canvas units by which the hidden bar lies below the shown one.
constexpr float hiddenDrop = 600;
constexpr float toggleSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(BottomNavTabSystem);

void BottomNavTabSystem::Describe(Fields& fields) {
    TabSystem::Describe(fields);
    fields.Required("canvasGroup", canvasGroup);
    fields.Optional("SelectedTabButtonWidth", SelectedTabButtonWidth);
    fields.Optional("WindowMoveDuration", WindowMoveDuration);
    fields.Optional("ButtonAnimDuration", ButtonAnimDuration);
    fields.Optional("defaultRectYPosition", defaultRectYPosition);
}

void BottomNavTabSystem::OnLoaded() {
    for (const TabInfo& tab : TabInfos) BottomNavTabButtons.push_back(tab.tabButton.As<BottomNavTabButton>());
    // Other code compares tab indices with BottomTabType values, so the two counts have to agree.
    if (TabInfos.size() != EnumValues<BottomTabType>().size()) ReportFault("expected one tab for each page");
}

void BottomNavTabSystem::GoToTab(int index, bool instantly) {
    // An index outside the tabs makes at() throw. Going through ActivateWindow means that
    // OnTabSelectEvent is not raised.
    ActivateWindow(TabInfos.at(index).tabWindow, instantly);
}

void BottomNavTabSystem::ToggleUI(bool state) {
    const Ref<UiRect> bar = Get<UiRect>();
    CompleteTweens(bar);
    Tweens().SlideAxis(bar, 1, defaultRectYPosition - (state ? 0 : hiddenDrop), toggleSeconds);
    ToggleCanvasGroup(canvasGroup, state, toggleSeconds);
}

void BottomNavTabSystem::UpdateButtonLayout(bool instantly) {
    const auto count = static_cast<float>(BottomNavTabButtons.size());
    const float room = ButtonHolder->Width();
    // With a room of 1500, a selected width of 500 and five buttons, each other button gets (1500
    // - 500) / 4 = 250. If the first is selected, its centre lies at -750 + 250 = -500 and the
    // next one's at -250 + 125 = -125. Before any selection all five get 300.
    const float share = SelectedTabInfo.tabButton ? (room - SelectedTabButtonWidth) / (count - 1) : room / count;
    float left = -room / 2;
    for (const Ref<BottomNavTabButton>& button : BottomNavTabButtons) {
        const Ref<UiRect> rect = button->Get<UiRect>();
        const float width = button == SelectedTabInfo.tabButton ? SelectedTabButtonWidth : share;
        KillTweens(rect);
        Tweens().Resize(rect, {width, rect->Height()}, ButtonAnimDuration);
        Tweens().MoveLocalAxis(rect, 0, left + width / 2, ButtonAnimDuration);
        if (instantly) CompleteTweens(rect);
        left += width;
    }
}

void BottomNavTabSystem::SetButtonSelectState(Ref<TabButton> button) {
    SetNavBtnSelected(button.As<BottomNavTabButton>());
}

void BottomNavTabSystem::SetButtonUnselectState(Ref<TabButton> button) {
    SetNavBtnUnselected(button.As<BottomNavTabButton>());
}

void BottomNavTabSystem::SwitchWindow(Ref<TabWindow> previousWindow, Ref<TabWindow> currentWindow, bool instantly) {
    // Choosing the current page again moves nothing, but the base class has already called the
    // button's OnSelectButton by then; this is how a second press reaches the play button.
    if (previousWindow == currentWindow) return;
    TabSystem::SwitchWindow({}, currentWindow, instantly);
    currentTabIndex = IndexOf(currentWindow);
    const float width = GetInParents<UiCanvas>()->GetRect()->Width();
    // From tab 2 to tab 0 on a canvas 1000 wide, side is -1000: the new page enters from the left
    // and the old one leaves to +1000. With no previous page IndexOf gives -1, so the new one
    // comes from the right.
    const float side = currentTabIndex < IndexOf(previousWindow) ? -width : width;
    if (instantly) {
        // Covers every other page and not just the previous one, because at the first selection
        // there is no previous page to switch off.
        for (const TabInfo& tab : TabInfos) {
            if (tab.tabWindow != currentWindow) tab.tabWindow->SetActive(false);
        }
    } else if (previousWindow) {
        SlidePage(previousWindow, 0, -side, WindowMoveDuration).OnComplete([=] { previousWindow->SetActive(false); });
    }
    const Tween slide = SlidePage(currentWindow, side, 0, WindowMoveDuration);
    if (instantly) slide.Complete();
    // The base call above has already raised OnToggleEvent, so its listeners may run while the
    // page is still inactive.
    currentWindow->SetActive(true);
}

Tween BottomNavTabSystem::SlidePage(Ref<TabWindow> page, float fromX, float toX, float seconds) {
    const Ref<UiRect> rect = page->Get<UiRect>();
    KillTweens(rect);
    rect->SetAnchoredPosition({fromX, rect->AnchoredPosition().y});
    return Tweens().SlideAxis(rect, 0, toX, seconds).WithEase(Ease::Linear);
}

}  // namespace duskline
