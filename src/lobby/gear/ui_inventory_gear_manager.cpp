/*
 * Builds the gear grid when its tab opens, discards it when the tab closes, and works out the gear
 * badges in between and afterwards. The owned items come from Gears(), whose InIt has to run
 * before the grid or the badges read them. GearAvailabilityAlert is the widest refresh: it picks
 * the kind to badge and hands on to CheckForAllAlert, which goes through cards, slots and tab
 * alerts. A separate saved record of items already looked at decides which cards carry the
 * first-time marker.
 */
#include "lobby/gear/ui_inventory_gear_manager.h"

#include "core/game_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/gear/gear_rules.h"
#include "economy/gear/gears_manager.h"
#include "economy/gear/stored_gear.h"
#include "economy/managers.h"
#include "economy/merge/ui_merge_system.h"
#include "engagement/alerts/alert_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/characters/ui_inventory_character_manager.h"
#include "lobby/consumables/ui_inventory_comsumable_manager.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/gear/ui_gear_info.h"
#include "lobby/gear/ui_inventory_selected_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/tabs/tab_window.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/widgets/ui_hide_offscreen.h"

namespace duskline {
namespace {

// Loading and saving share this key; under another key the players' existing record would no
// longer be found.
constexpr char alreadyShownGearInfoDataKey[] = "DV_AlreadyShownGearInfoDataKey";
constexpr float badgeDelaySeconds = 0.1f;
constexpr float scrollDelaySeconds = 0.3f;
constexpr float scrollSeconds = 0.75f;
constexpr int gearTabIndex = 1;

bool ConcernsGear(ResourceType type) {
    return IsGear(type) || IsGearShard(type);
}

/// Switches it off first, so that the grid closes up within the frame.
void Discard(Ref<UiGearHolder> card) {
    card->SetActive(false);
    card->DestroyObject();
}

}  // namespace

REGISTER_COMPONENT(UiInventoryGearManager);

void UiInventoryGearManager::Describe(Fields& fields) {
    fields.Required("tabCanvasGroup", tabCanvasGroup);
    fields.Required("tabWindow", tabWindow);
    fields.Required("inventoryScrollRect", inventoryScrollRect);
    fields.Required("container", container);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("uiGearInfo", uiGearInfo);
    fields.Required("emptyText", emptyText);
    fields.Required("mergeButton", mergeButton);
}

// The gear list is set up here, and not just when the page opens, because the badges are needed
// before any grid exists. The cards themselves wait for the tab's toggle event.
void UiInventoryGearManager::OnCreate() {
    using Self = UiInventoryGearManager;
    tabWindow->OnToggleEvent.Subscribe(this, &Self::OnToggleInventoryView);
    mergeButton->SetOnClick(this, &Self::OnMergeButtonClick);
    GameManager::Instance->chestSystem->OnChestBoxOpenEvent.Subscribe(this, &Self::OnChestOpen);
    Lobby().UiMergeSystem->OnToggleMergeUIEvent.Subscribe(this, &Self::OnToggleMergeUI);
    Lobby().uIInventoryCharacterManager->OnBackEvent.Subscribe(this, &Self::CheckForAllAlert);
    Lobby().GetInChildren<UiInventoryComsumableManager>()->OnHideEvent.Subscribe(this, &Self::CheckForAllAlert);
    Store().OnResourceAmountChangeEvent.Subscribe(this, &Self::OnResourceAmountChange);
    Gears().InIt();
    RefreshBadgesSoon();
}

void UiInventoryGearManager::OnToggleInventoryView(bool state) {
    if (!state) return DestroyAll();
    InItGearInventory();
    RefreshBadgesSoon();
}

// The order matters. Old cards go first, so a second call does not double the grid; the gear list
// is renewed before the record is matched against it; and the record is loaded before AddCard asks
// it about each item.
void UiInventoryGearManager::InItGearInventory() {
    DestroyAll();
    Gears().InIt();
    LoadAlreadyShownGearData();
    for (const ResourceInfoPtr& item : InDisplayOrder(Gears().allMergeableResourceInfos)) AddCard(item);
    ShowWhetherEmpty();
}

void UiInventoryGearManager::AddCard(const ResourceInfoPtr& item) {
    const auto card = Instantiate<UiGearHolder>(cardTemplate, container);
    card->Get<UIHideOffscreen>()->Init(inventoryScrollRect, inventoryScrollRect->Viewport());
    card->InIt(item, false);
    card->ChangeFirstTimeInfoHolderState(!CheckIfAGearIsAlreadyShown(item));
    allGearHolders.push_back(card);
}

// The button and the text are opposites: one card is enough to show the merge button, whether or
// not anything can be merged.
void UiInventoryGearManager::ShowWhetherEmpty() {
    mergeButton->SetActive(!allGearHolders.empty());
    emptyText->SetActive(allGearHolders.empty());
}

void UiInventoryGearManager::DestroyAll() {
    // The exchange empties the member before the first card is destroyed, so nothing that reads
    // allGearHolders meanwhile meets a discarded card.
    for (const Ref<UiGearHolder>& card : std::exchange(allGearHolders, {})) Discard(card);
}

// Does nothing for a holder that is not in the grid, such as an equipped slot. Both arguments are
// taken by value, so erasing from the two lists cannot change them midway. The item also leaves
// the record, which is saved at once.
void UiInventoryGearManager::DestroySpecificGearUiHolder(Ref<UiGearHolder> uiGearHolder, ResourceInfoPtr resourceInfo) {
    if (std::erase(allGearHolders, uiGearHolder) == 0) return;
    Discard(uiGearHolder);
    ShowWhetherEmpty();
    std::erase(alreadyShownGearInfos, resourceInfo);
    SaveAlreadyShownGearData();
}

Ref<UiGearHolder> UiInventoryGearManager::GetUiGearHolderByResourceInfo(const ResourceInfoPtr& resourceInfo) const {
    const auto* found = FindFirst(allGearHolders, [&](const auto& card) { return card->resourceInfo == resourceInfo; });
    return found ? *found : nullptr;
}

void UiInventoryGearManager::OnGearHolderButtonClick(Ref<UiGearHolder> uiGearHolder) {
    const ResourceInfoPtr& item = uiGearHolder->resourceInfo;
    // The tapped holder need not be the grid's own card, so the card is looked up by item and its
    // marker cleared there. There may be none.
    if (const auto gridCard = GetUiGearHolderByResourceInfo(item)) gridCard->ChangeFirstTimeInfoHolderState(false);
    SaveAlreadyShownGearData(item);
    uiGearInfo->ShowGearInfoPanel(uiGearHolder);
}

// Touches stay off from this call until the tween completes, 0.3 s of delay plus 0.75 s of
// scrolling, so about 1.05 s. The completion callback is what turns them on again.
void UiInventoryGearManager::MoveToGearPanel() {
    Lobby().ToggleAllGraphicRaycasts(false);
    const Ref<UiScrollView> view = inventoryScrollRect;
    Tweens()
        .Property<float>(
            view, [view] { return view->VerticalPosition(); }, [view](float at) { view->SetVerticalPosition(at); }, 0,
            scrollSeconds)
        .Delay(scrollDelaySeconds)
        .WithEase(Ease::Linear)
        .OnComplete([] { Lobby().ToggleAllGraphicRaycasts(true); });
}

void UiInventoryGearManager::OnMergeButtonClick() {
    PlaySound(AudioID::UIClick);
    OnMergeButtonClickEvent.Raise(GameManager::Instance->gearsManager);
    StudioHelper::AnalyticsLogEvent(DV_Events::MERGE_BUTTON_CLICK, "");
}

// The page is hidden through its canvas group and stays active, so its cards survive the merge
// view. Transparency alone would not stop it from taking touches, hence the other two switches.
void UiInventoryGearManager::OnToggleMergeUI(bool state) {
    tabCanvasGroup->SetAlpha(state ? 0 : 1);
    tabCanvasGroup->SetInteractable(!state);
    tabCanvasGroup->SetBlocksTouches(!state);
}

void UiInventoryGearManager::OnGearTabSelected(int index) {
    if (index == gearTabIndex) CheckForAllAlert();
}

// Every card's badge is cleared on the way, so a type that no card has simply removes them all.
// The strict comparison keeps the earliest card on a tie: of tiers 2, 3 and 3, the first 3 gets
// the badge.
void UiInventoryGearManager::ShowBestAvailableGearOfType(ResourceType type) {
    Ref<UiGearHolder> best;
    for (const Ref<UiGearHolder>& card : allGearHolders) {
        card->ChangeOtherAlertState(false);
        const ResourceInfo& item = *card->resourceInfo;
        if (item.resourceType == type && (!best || item.Tier > best->resourceInfo->Tier)) best = card;
    }
    if (best) best->ChangeOtherAlertState(true);
}

void UiInventoryGearManager::RefreshBadgesSoon() {
    AfterRealTime(badgeDelaySeconds, [this] { GearAvailabilityAlert(); });
}

void UiInventoryGearManager::CheckForAllAlert() {
    // While the page is closed there are no cards and this loop does nothing, but the slots and
    // tab alerts are still refreshed.
    for (const Ref<UiGearHolder>& card : allGearHolders) card->HandleAlert();
    CheckAlertForSelectedGears();
    CheckingForGlobalAlert();
}

// A kind is waiting when gear of it is available and none is worn. The loop runs to the end, so if
// two kinds wait, the later one in GetGearUnlockTypes gets the card badge. None means that nothing
// waits, which also clears the alert.
void UiInventoryGearManager::GearAvailabilityAlert() {
    ResourceType waiting = ResourceType::None;
    for (const ResourceType kind : Gears().GetGearUnlockTypes()) {
        if (Gears().IsGearAvailableByType(kind) && !Gears().GetSelectedOfType(kind)) waiting = kind;
    }
    GameManager::Instance->Alert_Manager->SetAlert(AlertType::GEAR_AVAILABLE, waiting != ResourceType::None);
    ShowBestAvailableGearOfType(waiting);
    CheckForAllAlert();
}

void UiInventoryGearManager::CheckAlertForSelectedGears() const {
    for (const Ref<UiGearHolder>& slot : Lobby().uiInventorySelectedGearManager->Holders()) slot->HandleAlert();
}

void UiInventoryGearManager::OnResourceAmountChange(ResourceInfoPtr resourceInfo) const {
    const ResourceType type = resourceInfo->resourceType;
    // Other resources are ignored, and just the equipped slots are refreshed, not the grid or the
    // tab alerts.
    if (type == ResourceType::Money || IsGearShard(type)) CheckAlertForSelectedGears();
}

// The upgrade alert is worked out when no merge is possible; otherwise it keeps its last state. An
// item with an empty cost list does not count, and with nothing worn the alert is cleared.
void UiInventoryGearManager::CheckingForGlobalAlert() const {
    if (CheckForMergeButtonAlert()) return;
    const bool canUpgrade = std::ranges::any_of(Gears().selectedResourceInfos, [](const ResourceInfoPtr& item) {
        return !item->UpgradeCost().empty() && IsUpgradeAffordable(*item);
    });
    GameManager::Instance->Alert_Manager->SetAlert(AlertType::GEAR_UPGRADE, canUpgrade);
}

bool UiInventoryGearManager::CheckForMergeButtonAlert() const {
    // Items at their variant's top tier are not offered for merging, so they call for no badge.
    ResourceList owned;
    std::ranges::copy_if(Gears().allMergeableResourceInfos, std::back_inserter(owned),
                         [](const ResourceInfoPtr& item) { return CanMergeHigher(*item); });
    // Groups are sought within the filtered list, so a top-tier item neither starts a group nor
    // fills one up.
    const bool canMerge = std::ranges::any_of(owned, [&](const auto& item) { return HasMergeGroup(owned, *item); });
    GameManager::Instance->Alert_Manager->SetAlert(AlertType::GEAR_MERGE_AVAILABLE, canMerge);
    return canMerge;
}

// The gear list is renewed first, so that the badges count what was just gained. An open grid is
// not rebuilt here.
void UiInventoryGearManager::OnChestOpen() {
    Gears().InIt();
    GearAvailabilityAlert();
}

void UiInventoryGearManager::OnNewResourceAdded(const ResourceList& resourceInfos) {
    // One match is enough: a grant of five gear items causes a single refresh.
    if (std::ranges::any_of(resourceInfos, [](const auto& info) { return ConcernsGear(info->resourceType); }))
        OnChestOpen();
}

void UiInventoryGearManager::OnNewResourceAdded(ResourceType resourceType, int) {
    if (ConcernsGear(resourceType)) OnChestOpen();
}

// The record holds values, not identities, so each entry is matched to an owned item that no
// earlier entry has claimed. With two identical boots and one entry, one pair counts as seen and
// the other stays new. Entries that match nothing are dropped, and the final save makes that
// lasting.
void UiInventoryGearManager::LoadAlreadyShownGearData() {
    alreadyShownGearInfos.clear();
    const auto record = Records::Load<StoredGearList>(alreadyShownGearInfoDataKey);
    if (!record || record->resourceInfos.empty()) return;
    for (const StoredGearItem& saved : record->resourceInfos) {
        const auto* owned = FindFirst(Gears().allMergeableResourceInfos, [&](const ResourceInfoPtr& item) {
            return StoredGearItem::Of(*item) == saved && !CheckIfAGearIsAlreadyShown(item);
        });
        if (owned) alreadyShownGearInfos.push_back(*owned);
    }
    SaveAlreadyShownGearData();
}

void UiInventoryGearManager::SaveAlreadyShownGearData() const {
    Records::Save(alreadyShownGearInfoDataKey, StoredGearList::Of(alreadyShownGearInfos));
}

void UiInventoryGearManager::SaveAlreadyShownGearData(const ResourceInfoPtr& resourceInfo) {
    // Skipping known items keeps the list free of duplicates, which would otherwise be saved as
    // extra entries and claim identical items on the next load.
    if (!resourceInfo || CheckIfAGearIsAlreadyShown(resourceInfo)) return;
    alreadyShownGearInfos.push_back(resourceInfo);
    SaveAlreadyShownGearData();
}

bool UiInventoryGearManager::CheckIfAGearIsAlreadyShown(const ResourceInfoPtr& resourceInfo) const {
    return Contains(alreadyShownGearInfos, resourceInfo);
}

}  // namespace duskline
