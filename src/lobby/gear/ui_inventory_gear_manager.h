#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class MergeableManager;
class TabWindow;
class UiButton;
class UiGearHolder;
class UiGearInfo;
class UiGroup;
class UiScrollView;

/// The grid of owned gear, the record of which items have been looked at, and the lobby's gear badges: those of the
/// grid, of the equipped slots and of the tabs.
class UiInventoryGearManager final : public Component {
public:
    static inline Event<Ref<MergeableManager>> OnMergeButtonClickEvent;
    /// The grid's cards in display order. They exist only while the page is shown.
    std::vector<Ref<UiGearHolder>> allGearHolders;
    Ref<UiGearInfo> uiGearInfo;
    Ref<UiScrollView> inventoryScrollRect;
    Ref<UiButton> mergeButton;

    /// Builds the grid afresh.
    void InItGearInventory();
    void DestroyAll();
    void OnGearHolderButtonClick(Ref<UiGearHolder> uiGearHolder);
    /// Scrolls down to the grid; the lobby takes no touches meanwhile.
    void MoveToGearPanel();
    void DestroySpecificGearUiHolder(Ref<UiGearHolder> uiGearHolder, ResourceInfoPtr resourceInfo);
    /// Empty when the grid has no card of that very item.
    Ref<UiGearHolder> GetUiGearHolderByResourceInfo(const ResourceInfoPtr& resourceInfo) const;
    /// Badges the card of the highest tier of that kind, and no other.
    void ShowBestAvailableGearOfType(ResourceType type);
    void CheckForAllAlert();
    /// Refreshes the gear-available badge, and then every other gear badge.
    void GearAvailabilityAlert();
    /// For a tab bar whose second tab is the gear.
    void OnGearTabSelected(int index);
    /// Refreshes the badges if any of what was granted is gear or a gear shard.
    void OnNewResourceAdded(const ResourceList& resourceInfos);
    void OnNewResourceAdded(ResourceType resourceType, int amount);
    /// Items are stored by value, so this follows every change of an item's level.
    void SaveAlreadyShownGearData() const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnToggleInventoryView(bool state);
    void OnToggleMergeUI(bool state);
    void OnMergeButtonClick();
    void OnChestOpen();
    void AddCard(const ResourceInfoPtr& item);
    void ShowWhetherEmpty();
    void RefreshBadgesSoon();
    void CheckAlertForSelectedGears() const;
    void OnResourceAmountChange(ResourceInfoPtr resourceInfo) const;
    void CheckingForGlobalAlert() const;
    bool CheckForMergeButtonAlert() const;
    void LoadAlreadyShownGearData();
    void SaveAlreadyShownGearData(const ResourceInfoPtr& resourceInfo);
    bool CheckIfAGearIsAlreadyShown(const ResourceInfoPtr& resourceInfo) const;

    Ref<UiGroup> tabCanvasGroup;
    Ref<TabWindow> tabWindow;
    Ref<Transform> container;
    Asset<Template> cardTemplate;
    Ref<SceneObject> emptyText;

    ResourceList alreadyShownGearInfos;
};

}  // namespace duskline
