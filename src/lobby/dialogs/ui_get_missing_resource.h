#pragma once

#include "economy/resources/resource_info.h"
#include "lobby/widgets/rv_button.h"

namespace duskline {

class UiGroup;
class UiText;

/// Offers to make up what an upgrade lacks, for gold bars or for an ad.
class UIGetMissingResource final : public Component {
public:
    /// `OnPurchase` runs once the shortfall has been granted, and finds every requirement met.
    void Show(const Cost& requirements, Callback<> OnPurchase, RewardAdType rewardAdType);
    void Hide();

private:
    void Describe(Fields& fields) override;
    void OnClickPurchase();
    void GetResourcesAndUpgrade();

    Asset<Template> entryTemplate;
    Ref<Transform> panelHolder;
    Ref<Transform> resourceHolder;
    Ref<UiGroup> canvasGroup;
    Ref<UiText> priceText;
    Ref<RV_Button> Button_RV;
    ResourceList rewardResourceInfoList;
    int requiredGold = 0;
    Callback<> OnPurchaseEvent;
};

}  // namespace duskline
