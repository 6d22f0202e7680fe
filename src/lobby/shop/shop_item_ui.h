#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class AlertTracker;
class UiButton;
class UiText;

enum class ShopCurrencyType { GOLD = 0, FREE = 2 };

/// An entry of the shop, bought with gold bars or claimed free.
class ShopItemUI : public Component {
public:
    Ref<UiText> ItemName;
    Ref<UiText> ItemCostText;
    Ref<AlertTracker> alertTracker;
    int GoldCurrencyAmount = 0;

    bool isPurchasableUsingGold() const { return CurrencyTypeToBuyWith == ShopCurrencyType::GOLD; }
    bool isFree() const { return CurrencyTypeToBuyWith == ShopCurrencyType::FREE; }
    void OnClickBuyItem();

protected:
    void Describe(Fields& fields) override;
    void OnStart() override;
    virtual void OnClickItem() { OnClickBuyItem(); }
    virtual void ClaimItem() {}
    virtual void OnPurchaseResponse(bool success);
    /// Stores the reward at once. A currency flies from that screen position, and its counter waits for it.
    void AddResource(ResourceType resourceType, int amount, Vec3 position);

    /// Empty for an entry that is pressed some other way.
    Ref<UiButton> ItemButton;

private:
    void PurchaseItem(int gold);

    ShopCurrencyType CurrencyTypeToBuyWith = ShopCurrencyType::FREE;
    /// How many icons fly for a currency.
    int UI_spawnAmount = 8;
};

}  // namespace duskline
