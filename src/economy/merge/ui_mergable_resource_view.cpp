/*
 * Draws one gear item and, as a list entry, reports taps on it. Init, the FillUp methods and
 * SetData all go through ShowItem, which sets the item, icon, level and tier look; some then
 * replace part of that look. A slot also remembers the entry it was filled from, so that a later
 * tap on the entry can find it.
 */
#include "economy/merge/ui_mergable_resource_view.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UIMergableResourceView);

void UIMergableResourceView::Describe(Fields& fields) {
    UIResourceViewBase::Describe(fields);
    fields.Required("contentHolder", contentHolder);
    fields.Optional("selectedHolder", selectedHolder);
    fields.Optional("lockedHolder", lockedHolder);
    fields.Optional("Upgrade_Alert", Upgrade_Alert);
}

void UIMergableResourceView::Init(ResourceInfoPtr rI) {
    ShowItem(std::move(rI));
    button->SetOnClick(this, &UIMergableResourceView::OnButtonClick);
}

void UIMergableResourceView::ShowItem(ResourceInfoPtr item) {
    resourceInfo = std::move(item);
    type = resourceInfo->resourceType;
    contentHolder->SetActive(true);
    icon->SetSprite(resourceInfo->resourceVariant.Icon);
    levelText->SetText(Format("LV. {}", resourceInfo->Level));
    SetupTierLook(resourceInfo->Tier);
}

void UIMergableResourceView::SetupTierLook(int tierIndex) {
    baseImage->SetSprite(GameManager::Instance->resourceManager->GetTierSprite(tierIndex));
}

void UIMergableResourceView::OnButtonClick() {
    ToggleSelection(!isSelected);
    // The state has already flipped, so listeners receive the new one.
    OnResourceSelectEvent.Raise(this, isSelected);
}

void UIMergableResourceView::ToggleSelection(bool state) {
    isSelected = state;
    selectedHolder->SetActive(state);
}

void UIMergableResourceView::ToggleLockedState(bool state) {
    button->SetInteractable(!state);
    lockedHolder->SetActive(state);
}

void UIMergableResourceView::ChangeHandleAlertState(bool state) {
    Upgrade_Alert->SetAlertForced(state);
}

void UIMergableResourceView::EmptyView() {
    // Marks the slot as free for the next choice. resourceInfo itself stays as it was.
    _fillingUpResourceViewFrom = nullptr;
    contentHolder->SetActive(false);
}

void UIMergableResourceView::FillUpFromAnotherResourceView(Ref<UIMergableResourceView> from) {
    _fillingUpResourceViewFrom = from;
    ShowItem(from->resourceInfo);
}

void UIMergableResourceView::FillUpAfterMergeResourceView(Ref<UIMergableResourceView> current) {
    FillUpFromAnotherResourceView(current);
    // Only the frame moves up a tier; the item is unchanged, and its level and icon stay as shown.
    SetupTierLook(resourceInfo->Tier + 1);
}

void UIMergableResourceView::SetData(const ResourceInfoPtr& data) {
    ShowItem(data);
    levelText->SetText(Format("Lv.{}", data->Level));
}

void UIMergableResourceView::SetData(const ResourceInfoPtr& data, int index) {
    SetData(data);
    // The kept item already carries its new tier: one raised from 3 to 4 is drawn with 3 here.
    if (index == 0) SetupTierLook(data->Tier - 1);
}

}  // namespace duskline
