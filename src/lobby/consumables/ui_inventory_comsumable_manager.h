#pragma once

#include "economy/resources/resource_info.h"
#include "lobby/consumables/ui_inventory_consumable_info.h"

namespace duskline {

class UIResourceViewBase;
class UiGroup;
class UiShine;
struct ConsumableUnlockInfo;

/// The consumables' cards, their badges, and the panel that sells them one at a time.
class UiInventoryComsumableManager final : public Component {
public:
    static inline Ref<UiInventoryComsumableManager> instance;
    /// The buy panel has closed.
    Event<> OnHideEvent;

    void ShowBuyPanel(ResourceType type);
    void HideBuyPanel();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    const ConsumableUnlockInfo& Current() const;
    /// The medkit is, while its tutorial runs.
    bool IsFree() const;
    void UpdateBuyInfoText();
    void OnBuyButtonClick();
    void Celebrate();
    void OnResourceAmountChange(ResourceInfoPtr changed);
    void HandleAlert() const;

    std::vector<Ref<UiInventoryConsumableInfo>> uiInventoryConsumableInfos;
    Ref<UiGroup> contentHolder;
    Ref<Transform> panelHolder;
    Ref<UiImage> consumableIcon;
    Ref<UiShine> IconShine;
    Ref<UiText> consumableNameText;
    Ref<UiText> consumableAmountText;
    Ref<UiText> consumableUseInfoText;
    Ref<UiText> consumableCoolDownText;
    std::vector<Ref<UIResourceViewBase>> uiInventoryConsumableBuyInfos;
    Ref<UiText> buyButtonText;
    Ref<UiShine> buyButtonShine;

    ResourceType currentResourceType = ResourceType::None;
    Tween BuySequence;
};

}  // namespace duskline
