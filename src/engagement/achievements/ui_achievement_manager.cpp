/*
 * Runs the achievements window: it builds a row for each active task of the Main group, redraws
 * the rows when a resource amount changes or the window opens, and swaps a claimed row for the
 * kind's next task. Rows and achievement data share the task objects, so a refresh simply rereads
 * them. OnStart calls Setup before SetupUI because the rows are built from the list as it stands
 * at that moment.
 */
#include "engagement/achievements/ui_achievement_manager.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/ui_achievement_item.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/tabs/bottom_nav_tab_button.h"
#include "toolkit/foundations/ui_tweens.h"
#include "toolkit/widgets/ui_hide_offscreen.h"

namespace duskline {
namespace {

constexpr float fadeSeconds = 0.1f;

Ref<AchievementManager> Achievements() {
    return GameManager::Instance->achievementManager;
}

// Needs a Main group to exist, since GetAchievementData returns null for a missing one.
const AchievementData& ShownGroup() {
    return *Achievements()->GetAchievementData(AchievementType::Main);
}

Ref<BottomNavTabButton> HomeButton() {
    return UILobbyManager::Instance->bottomNavTabSystem->BottomNavTabButtons[static_cast<int>(BottomTabType::Map)];
}

}  // namespace

REGISTER_COMPONENT(UIAchievementManager);

void UIAchievementManager::Describe(Fields& fields) {
    fields.Required("mainMenuTabWindow", mainMenuTabWindow);
    fields.Required("mapHolder", mapHolder);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("scrollRect", scrollRect);
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("achievementPanelButton", achievementPanelButton);
    fields.Required("alertTracker", alertTracker);
    fields.Action("OnClickAchievementButton", this, &UIAchievementManager::OnClickAchievementButton);
    fields.Action("OnClickClose", this, &UIAchievementManager::OnClickClose);
}

void UIAchievementManager::OnStart() {
    ToggleCanvasGroup(canvasGroup, false, 0).Complete();
    achievementPanelButton->SetActive(Achievements()->AchievementActive());
    // While achievements are inactive the button stays hidden, no event is subscribed and no row
    // is built.
    if (!Achievements()->AchievementActive()) return;
    Achievements()->Setup();
    // A frame later, for a purchase is paid before it is counted.
    GameManager::Instance->resourceManager->OnResourceAmountChangeEvent.Subscribe(
        this, [this](ResourceInfoPtr) { Tweens().DelayedCall(0, [this] { RefreshUI(false); }); });
    mainMenuTabWindow->OnToggleEvent.Subscribe(this, &UIAchievementManager::OnToggleTab);
    // The bar's play button, disarmed while the window is open, closes it instead of starting a level.
    HomeButton()->OnSelctAction.Subscribe(this, [this] {
        // The home button is also pressed in ordinary use, so the press counts only while the
        // window is open.
        if (isOpen) OnToggleWindow(false);
    });
    SetupUI();
}

void UIAchievementManager::SetupUI() {
    for (const AchievementTaskPtr& task : ShownGroup().activeAchievementInfo) AddAchievementUI(task);
    RefreshUI(true);
}

void UIAchievementManager::AddAchievementUI(const AchievementTaskPtr& taskInfo) {
    const auto row = Instantiate<UIAchievementItem>(rowTemplate, scrollRect->Content());
    row->Get<UIHideOffscreen>()->Init(scrollRect, scrollRect->Viewport());
    row->Init(taskInfo);
    row->OnClickClaimRewardEvent.Subscribe(this, &UIAchievementManager::OnClickClaimReward);
    uiAchievementItemList.push_back(row);
}

// The row leaves the list before it is destroyed, so no later refresh, sort or alert check reaches
// it.
void UIAchievementManager::RemoveAchievementUI(Ref<UIAchievementItem> item) {
    std::erase(uiAchievementItemList, item);
    item->DestroyObject();
}

// Resource changes pass false, so the rows keep their places while progress moves; building the
// list and opening the window pass true.
void UIAchievementManager::RefreshUI(bool shouldSort) {
    for (const auto& row : uiAchievementItemList) row->Refresh();
    if (shouldSort) SortAchievementsBasedOnCompletePercentage();
    CheckIfShouldShowAlert();
}

// Sorts a copy, which leaves the list in the order of adding. Moving each row to the end in turn
// leaves the siblings in sorted order: shares of 0.2, 1 and 0.5 show as 1, 0.5, 0.2. Equal shares
// keep the order of adding.
void UIAchievementManager::SortAchievementsBasedOnCompletePercentage() {
    auto rows = uiAchievementItemList;
    std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return row->Task().Share(); });
    for (const auto& row : rows) row->GetTransform()->MakeLastSibling();
}

void UIAchievementManager::CheckIfShouldShowAlert() {
    bool anyComplete = false;
    for (const auto& row : uiAchievementItemList) {
        AchievementTaskInfo& task = row->Task();
        anyComplete |= task.IsComplete;
        // The exchange marks the task as announced while testing the old value, so a completed
        // task prompts once, and the save below records the mark. Tasks announced earlier are
        // skipped here but have already counted towards the badge.
        if (!task.IsComplete || std::exchange(task.IsAlertShown, true)) continue;
        UILobbyManager::Instance->uiLobbyCommonCanvas->ShowAchievementUnlockPrompt();
        Achievements()->SaveAllAchievementData();
    }
    alertTracker->SetAlertForced(anyComplete);
}

void UIAchievementManager::OnClickAchievementButton() {
    OnToggleWindow(true);
    UILobbyManager::Instance->bottomNavTabSystem->SetNavBtnUnselected(HomeButton());
    HomeButton()->OnUnselectButton();
}

void UIAchievementManager::OnClickClose() {
    OnToggleWindow(false);
    UILobbyManager::Instance->bottomNavTabSystem->SetNavBtnSelected(HomeButton());
    HomeButton()->OnSelectButton();
}

// Leaving the tab closes the window; coming back does not open it again.
void UIAchievementManager::OnToggleTab(bool state) {
    if (!state) OnToggleWindow(false);
}

void UIAchievementManager::OnToggleWindow(bool state) {
    isOpen = state;
    mapHolder->SetActive(!state);
    ToggleCanvasGroup(canvasGroup, state, fadeSeconds);
    // Closing needs neither fresh rows nor the scroll movement, so only opening goes on.
    if (!state) return;
    RefreshUI(true);
    Tweens().Value(0.9f, 1, 0.3f, [this](float at) { scrollRect->SetVerticalPosition(at); }).WithEase(Ease::OutBack);
}

// The order matters: TaskClaim moves the kind on a level, so only after it does the lookup find
// the next task, or null when there is none. The pointer is taken by value and keeps the claimed
// task alive after its row is gone. The alert check then runs without the claimed row, which may
// clear the badge. No sort follows, so the new row is placed by progress at the next opening.
void UIAchievementManager::OnClickClaimReward(Ref<UIAchievementItem> item, AchievementTaskPtr taskInfo) {
    RemoveAchievementUI(item);
    UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded(Achievements()->TaskClaim(taskInfo));
    if (const AchievementTaskPtr next = ShownGroup().GetActiveTaskInfo(taskInfo->achievementTask)) {
        AddAchievementUI(next);
    }
    CheckIfShouldShowAlert();
    scrollRect->Content()->RebuildLayout();
    // Raised although nobody scrolled, and after the rebuild, so that listeners find the rows in
    // their new places.
    scrollRect->OnScrolled.Raise({});
}

}  // namespace duskline
