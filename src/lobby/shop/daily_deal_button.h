#pragma once

#include "economy/resources/resource_info.h"
#include "lobby/shop/shop_item_ui.h"

namespace duskline {

class RV_Button;
class UiImage;

/// A reward that can be claimed once between two renewals of the shop, free or for an ad.
class DailyDealButton final : public ShopItemUI {
public:
    bool isAvailable() const { return Preferences::GetInt(availabilityKey(), 1) == 1; }
    bool HasStoredReward() const { return Preferences::Has(itemEnumIndexKey()); }
    /// Stores the reward's kind and amount, and nothing else of it.
    void SetNewResourceInfo(const ResourceInfo& reward);
    void MakeAvailable() { SetAvailable(true); }
    void MakeUnavailable() { SetAvailable(false); }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void ClaimItem() override;
    void OnClaimRv();
    void SetAvailable(bool available);
    void ShowReward();
    std::string itemEnumIndexKey() const { return "itemEnumIndex_" + ID; }
    std::string itemAmountKey() const { return "itemAmount_" + ID; }
    std::string availabilityKey() const { return "isAvailable_" + ID; }

    /// Ends the deal's stored keys.
    std::string ID;
    /// A fixed deal, whose reward is never rolled.
    bool isMoneyOrGoldbar = false;
    ResourceType resourceTypeToClaim = ResourceType::Money;
    int ResourceAmount = 0;
    /// Only on a deal that an ad pays for.
    Ref<RV_Button> RvButton;
    Ref<SceneObject> AvailableStatusHolder;
    Ref<SceneObject> UnavailableStatusHolder;
    /// The picture of a claimed deal, and of one on offer.
    Ref<UiImage> icon;
    Ref<UiImage> AnimatedIcon;
    Ref<UiText> resourceAmountText;
};

}  // namespace duskline
