#pragma once

#include "economy/chests/chest_data.h"
#include "economy/resources/resource_info.h"
#include "lobby/shop/shop_item_ui.h"

namespace duskline {

class UiImage;
class UiSlider;

/// A chest for gold bars. One that takes credit is free for enough wayfarer tags.
class ShopItemCrateUI final : public ShopItemUI {
public:
    Asset<ChestData> chestData;

    /// Decides what the next opening gives.
    const ResourceList& RollRewards();
    /// With gold or with tags.
    bool IsAffordable() const;
    void UpdateCreditInfo();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override { UpdateCreditInfo(); }
    void OnClickItem() override;
    void OnPurchaseResponse(bool success) override;
    void OpenChest();
    bool claimFree() const;
    bool isAvailableToBeClaimedWithCredit() const { return canBeClaimedWithCredit && claimFree(); }

    Ref<UiImage> chestIcon;
    ResourceList ResourceInfos;
    bool canBeClaimedWithCredit = false;
    int maxWayfarerTagAmount = 300;
    Ref<UiText> creditInfo;
    Ref<UiSlider> unlockProgressSlider;
    Ref<SceneObject> FreeState;
    Ref<SceneObject> NormalState;
};

}  // namespace duskline
