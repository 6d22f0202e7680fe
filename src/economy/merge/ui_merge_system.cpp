/*
 * Lets the player pick three alike items and merge them into one. Show fills the list from the
 * given manager, and each tap changes _selectedResources and one slot; ShowSelection then works
 * out the locks, the preview and the button from that selection. Entries, slots and the selection
 * describe the same choice, so they must change together, and ResetAll clears them as one. Merging
 * passes the result to the merging view, while going back restores the lobby.
 */
#include "economy/merge/ui_merge_system.h"

#include "core/game_flow_manager.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/mergeable_manager.h"
#include "economy/merge/ui_mergable_resource_view.h"
#include "economy/merge/ui_merging_view_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/characters/ui_inventory_character_manager.h"
#include "lobby/gear/ui_gear_property_data.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/widgets/ui_hide_offscreen.h"

namespace duskline {
namespace {

void ToggleLobby(bool state) {
    // The character tab and the lobby's panels are switched together, off while this screen is
    // open and on again when it hides.
    Lobby().uIInventoryCharacterManager->OnToggleCharacterTab(state);
    Lobby().ToggleTopAndBottomPanels(state);
}

}  // namespace

REGISTER_COMPONENT(UIMergeSystem);

void UIMergeSystem::Describe(Fields& fields) {
    fields.Required("contentHolder", contentHolder);
    fields.Required("mergeResultView", mergeResultView);
    fields.Required("selectionSlots", selectionSlots);
    fields.Required("list", list);
    fields.Required("viewTemplate", viewTemplate);
    fields.Required("emptyNote", emptyNote);
    fields.Required("uIGearPropertyData", uIGearPropertyData);
    fields.Required("mergeButton", mergeButton);
    fields.Required("backButton", backButton);
    fields.Required("mergeItemSelectInfoText", mergeItemSelectInfoText);
    // The count checks, the slots and the texts all rely on this number agreeing with
    // itemsPerMerge.
    fields.Expect(std::ssize(selectionSlots) == itemsPerMerge, "selectionSlots", "must be three");
}

void UIMergeSystem::OnCreate() {
    UiInventoryGearManager::OnMergeButtonClickEvent.Subscribe(this, &UIMergeSystem::Show);
    mergeButton->SetOnClick(this, &UIMergeSystem::OnMergeButtonClick);
    backButton->SetOnClick(this, &UIMergeSystem::OnBackButtonClick);
}

void UIMergeSystem::Show(Ref<MergeableManager> mergeableManager) {
    // Clears entries left from an earlier visit, which would otherwise be joined by the new ones.
    ResetAll();
    OnToggleMergeUIEvent.Raise(true);
    ToggleLobby(false);
    // Has to be set before the list is built, as the list and its alerts are read from this
    // manager.
    currentMergeableManager = mergeableManager;
    contentHolder->SetActive(true);
    InItResourceList();
    CheckForMergeAlert();
    ShowSelection();
}

void UIMergeSystem::Hide() {
    ResetAll();
    OnToggleMergeUIEvent.Raise(false);
    ToggleLobby(true);
    // Merges may have changed what the player owns, so the inventory is rebuilt and its alerts
    // checked again.
    Lobby().uiInventoryGearManager->InItGearInventory();
    Lobby().uiInventoryGearManager->CheckForAllAlert();
}

void UIMergeSystem::ChangeMergeButtonState(bool state) {
    mergeButton->SetInteractable(state);
}

void UIMergeSystem::InItResourceList() {
    for (const ResourceInfoPtr& item : InDisplayOrder(currentMergeableManager->allMergeableResourceInfos)) {
        // Items that cannot go up another tier are left out, so the list may be empty even when
        // the player owns gear.
        if (!CanMergeHigher(*item)) continue;
        const auto view = Instantiate<UIMergableResourceView>(viewTemplate, list->Content());
        view->Init(item);
        view->Get<UIHideOffscreen>()->Init(list, list->Viewport());
        view->OnResourceSelectEvent.Subscribe(this, &UIMergeSystem::OnResourceClick);
        _allResourceViews.push_back(view);
    }
    list->SetVerticalPosition(1);
    emptyNote->SetActive(_allResourceViews.empty());
}

void UIMergeSystem::CheckForMergeAlert() {
    const ResourceList& owned = currentMergeableManager->allMergeableResourceInfos;
    // Groups are looked for among everything owned, not just among the listed entries.
    for (const View& view : _allResourceViews) view->ChangeHandleAlertState(HasMergeGroup(owned, *view->resourceInfo));
}

void UIMergeSystem::OnResourceClick(View uiMergableResourceView, bool isSelected) {
    const auto slotShowing = [this](View entry) {
        // Finds the first slot filled from this entry, or the first free slot when given nullptr.
        // One must exist, as the result is dereferenced at once: with three chosen, the locks let
        // only chosen entries be tapped.
        return *FindFirst(selectionSlots, [&](const View& slot) { return slot->GetFillingUpResourceView() == entry; });
    };
    if (isSelected) {
        slotShowing(nullptr)->FillUpFromAnotherResourceView(uiMergableResourceView);
        _selectedResources.push_back(uiMergableResourceView);
    } else {
        // Leaves a gap that the next choice fills. With A, B and C chosen, releasing A and tapping
        // D puts D in the first slot, while the selection reads B, C, D.
        slotShowing(uiMergableResourceView)->EmptyView();
        std::erase(_selectedResources, uiMergableResourceView);
    }
    ShowSelection();
}

void UIMergeSystem::ShowSelection() {
    for (const View& view : _allResourceViews) view->ToggleLockedState(!IsSelectable(view));
    _selectedResources.empty() ? ResetMergeResultSlot() : ShowAfterMergeCp();
    ChangeMergeButtonState(std::ssize(_selectedResources) == itemsPerMerge);
    ShowMergeInfoText(static_cast<int>(_selectedResources.size()));
}

bool UIMergeSystem::IsSelectable(View view) const {
    // Once the selection is full, only its own entries stay open, so that they can be released.
    if (std::ssize(_selectedResources) == itemsPerMerge) return Contains(_selectedResources, view);
    // Everything chosen is alike, so comparing with the first is enough. With nothing chosen,
    // every entry is open.
    return _selectedResources.empty() || AreAlike(*view->resourceInfo, *_selectedResources.front()->resourceInfo);
}

void UIMergeSystem::ShowMergeInfoText(int selectedResourceCount) {
    const int missing = itemsPerMerge - selectedResourceCount;
    // The button and the hint take turns: with two chosen the hint reads "Select 1 More", and at
    // the third the button replaces it.
    mergeButton->SetActive(missing == 0);
    mergeItemSelectInfoText->SetActive(missing > 0);
    mergeItemSelectInfoText->SetText(selectedResourceCount == 0 ? "Select 3 of Same Item"
                                                                : Format("Select {} More", missing));
}

void UIMergeSystem::ShowAfterMergeCp() {
    // Called only with something selected, so there is a view to show.
    const View best = GetMaxLevelResourceInfoFromSelectedResources();
    uIGearPropertyData->SetActive(true);
    uIGearPropertyData->Setup(*best->resourceInfo, true);
    mergeResultView->FillUpAfterMergeResourceView(best);
}

UIMergeSystem::View UIMergeSystem::GetMaxLevelResourceInfoFromSelectedResources() const {
    View best;
    for (const View& view : _selectedResources) {
        // On equal levels the later choice wins: levels 5, 8, 8 give the third.
        if (!best || view->resourceInfo->Level >= best->resourceInfo->Level) best = view;
    }
    return best;
}

void UIMergeSystem::ResetMergeResultSlot() {
    mergeResultView->EmptyView();
    uIGearPropertyData->SetActive(false);
}

void UIMergeSystem::ResetAll() {
    contentHolder->SetActive(false);
    // The member is emptied before the views are destroyed, so it never holds destroyed entries.
    for (const View& view : std::exchange(_allResourceViews, {})) view->DestroyObject();
    _selectedResources.clear();
    for (const View& slot : selectionSlots) slot->EmptyView();
    ResetMergeResultSlot();
}

void UIMergeSystem::OnMergeButtonClick() {
    PlaySound(AudioID::UIClick);
    ResourceList inputs;
    for (const View& view : _selectedResources) inputs.push_back(view->resourceInfo);
    // Highest level first, with equal levels in the order they were chosen: 5, 8, 8 becomes 8, 8,
    // 5. Input 0 is the one the merging view treats as kept.
    std::ranges::stable_sort(inputs, std::greater(), &ResourceInfo::Level);
    const ResourceInfoPtr result = currentMergeableManager->OnMergeResource(inputs);
    Lobby().uIMergingViewManager->Show(currentMergeableManager, result, inputs);
    // Runs last because it empties the selection that the inputs came from. Unlike Hide, it leaves
    // the lobby switched off.
    ResetAll();
}

void UIMergeSystem::OnBackButtonClick() {
    PlaySound(AudioID::UIClick);
    GameFlowManager::OnMergeSystemBackButtonClick();
    Hide();
}

}  // namespace duskline
