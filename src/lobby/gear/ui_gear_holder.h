#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class AlertTracker;
class UiButton;
class UiImage;
class UiText;

/// A gear item's card: one of the grid, or one of the three equipped slots, which may also be empty or locked.
class UiGearHolder final : public Component {
public:
    /// Null for an empty or locked slot.
    ResourceInfoPtr resourceInfo;
    Ref<UiButton> button;

    void InIt(ResourceInfoPtr rI, bool isItUsedInPermanentSlot);
    void MakeEmptyView(ResourceType resourceType, bool isItUsedInPermanentSlot);
    /// Shows the item's level here and on the other card of that item.
    void SetLevelText();
    /// Captions an empty slot: with `s` when it is open, with its unlock level when it is locked.
    void SetLevelText(const std::string& s, int unlockLevelNo, bool isUnlock);
    bool IsEquipped() const;
    /// Showing the mark takes it from the other cards of the kind.
    void ChangeEquippedHolderState(bool state);
    void ChangeEmptyState(bool isEmpty);
    void ChangeFirstTimeInfoHolderState(bool state);
    /// Marks the best item of a kind that the player does not wear yet.
    void ChangeOtherAlertState(bool state);
    /// Refreshes the upgrade badge, and says whether it shows.
    bool HandleAlert();
    /// Takes a grid card out of the grid; a slot stays.
    void DestroyUiGearHolder();

private:
    void Describe(Fields& fields) override;
    void SetTierLook(int tierIndex, bool isEmpty);
    void ChangeOtherGearHolderState();
    void OnGearHolderButtonClick();

    Ref<UiImage> tierBackgroundImage;
    Ref<UiImage> gearIcon;
    Ref<UiText> infoText;
    Ref<AlertTracker> Upgrade_Alert;
    // A slot has these three.
    Ref<SceneObject> flatIcon;
    Ref<SceneObject> emptyHolder;
    Ref<SceneObject> lockHolder;
    // A grid card has these three.
    Ref<AlertTracker> Other_Alert;
    Ref<SceneObject> equippedHolder;
    Ref<SceneObject> firstTimeInfoHolder;

    bool _isItUsedInPermanentSlot = false;
    bool _isLocked = false;
};

/// Whether the item has a level left to gain, and the player owns its price.
bool IsUpgradeAffordable(const ResourceInfo& item);

}  // namespace duskline
