/*
 * Runs the pop-up that lists the player's resources. Opening it builds a view for each entry that
 * has a positive amount and a type named in resourceTypes, and an amount change while it is open
 * builds the list anew. Taps on the views come back here and open the shared resource description.
 * Opening and closing also hide and restore the lobby's top and bottom panels.
 */
#include "lobby/dialogs/ui_inventory_resource_manager.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui_group.h"
#include "lobby/dialogs/ui_lobby_common_canvas.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

// At level 2 the button stays hidden, at level 3 it shows; the test runs once, in OnStart.
constexpr int levelsBeforeButtonShows = 3;

}  // namespace

REGISTER_COMPONENT(UIInventoryResourceManager);

void UIInventoryResourceManager::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("body", body);
    fields.Required("entryTemplate", entryTemplate);
    fields.Required("resourceButton", resourceButton);
    fields.Required("emptyNote", emptyNote);
    fields.Required("resourceTypes", resourceTypes);
    fields.Action("OnClickResourceButton", this, &UIInventoryResourceManager::OnClickResourceButton);
    fields.Action("OnClickClose", this, &UIInventoryResourceManager::OnClickClose);
}

void UIInventoryResourceManager::OnStart() {
    GameManager::Instance->resourceManager->OnResourceAmountChangeEvent.Subscribe(
        this, &UIInventoryResourceManager::OnResourceAmountChange);
    // Completing the zero-length tween at once makes the pop-up start hidden.
    ToggleCanvasGroup(canvasGroup, false, 0).Complete();
    resourceButton->SetActive(LevelProgressionManager::IncrementalCurrentLevel() >= levelsBeforeButtonShows);
}

void UIInventoryResourceManager::OnToggleView(bool state) {
    isVisible = state;
    if (state) {
        OpenPopup(canvasGroup, body);
        CreateResourceItems();
    } else {
        ClosePopup(canvasGroup);
    }
    UILobbyManager::Instance->ToggleTopAndBottomPanels(!state);
}

void UIInventoryResourceManager::CreateResourceItems() {
    // Emptying spawnedItems together with the old views lets the test for the empty note count
    // only the new ones.
    for (const auto& item : std::exchange(spawnedItems, {})) item->DestroyObject();
    for (const ResourceInfoPtr& entry : GameManager::Instance->resourceManager->Entries()) {
        if (entry->Amount > 0) AddItem(entry);
    }
    emptyNote->SetActive(spawnedItems.empty());
}

void UIInventoryResourceManager::AddItem(const ResourceInfoPtr& entry) {
    // Returns before anything is added, so owning only unlisted types still shows the empty note.
    if (!Contains(resourceTypes, entry->resourceType)) return;
    const auto view = spawnedItems.emplace_back(Instantiate<UIResourceViewBase>(entryTemplate, holder));
    view->SetData(entry);
    view->OnButtonClickEvent.Subscribe(this, &UIInventoryResourceManager::OnResourceButtonClick);
}

void UIInventoryResourceManager::OnResourceButtonClick(Ref<UIResourceViewBase> view) {
    // The pop-up stays open beneath the description, and its own closing brings back the panels
    // that both hide.
    UILobbyManager::Instance->uiLobbyCommonCanvas->ShowResourceInfo(view->type);
}

void UIInventoryResourceManager::OnResourceAmountChange() {
    // A closed pop-up skips the work; its list may go stale, as the next opening rebuilds it.
    if (isVisible) CreateResourceItems();
}

}  // namespace duskline
