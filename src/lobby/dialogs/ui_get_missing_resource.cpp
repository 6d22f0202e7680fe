/*
 * Works out what the player lacks for a price, lists it, and grants it in return for gold bars or
 * an ad. Show stores the shortfall, its gold price and the caller's callback. Both ways of paying
 * end in GetResourcesAndUpgrade, which adds the shortfall, runs the callback and closes the panel.
 */
#include "lobby/dialogs/ui_get_missing_resource.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(UIGetMissingResource);

void UIGetMissingResource::Describe(Fields& fields) {
    fields.Required("entryTemplate", entryTemplate);
    fields.Required("panelHolder", panelHolder);
    fields.Required("resourceHolder", resourceHolder);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("priceText", priceText);
    fields.Required("Button_RV", Button_RV);
    fields.Action("OnClickPurchase", this, &UIGetMissingResource::OnClickPurchase);
    fields.Action("Hide", this, &UIGetMissingResource::Hide);
}

void UIGetMissingResource::Show(const Cost& requirements, Callback<> OnPurchase, RewardAdType rewardAdType) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    OnPurchaseEvent = std::move(OnPurchase);
    rewardResourceInfoList.clear();
    resourceHolder->DestroyChildren();
    for (const UpgradeRequirementInfo& line : requirements) {
        // Copies the owned entry, so that changing the amount leaves the player's stock alone. The
        // amount becomes required minus owned: 50 needed with 30 owned gives 20, while 50 owned
        // gives 0 and the line is skipped.
        const auto shortfall = std::make_shared<ResourceInfo>(*store->GetResourceInfoOfType(line.resourceType));
        shortfall->SetAmount(line.RequiredAmount - shortfall->Amount);
        if (shortfall->Amount <= 0) continue;
        rewardResourceInfoList.push_back(shortfall);
        Instantiate<UIResourceViewBase>(entryTemplate, resourceHolder)->SetData(shortfall);
    }
    // Fixed when the panel opens; OnClickPurchase tests and charges this stored price.
    requiredGold = store->GoldAmountForMissingResources(requirements);
    priceText->SetText(Format("{:02}", requiredGold));
    Button_RV->SetActive(true);
    Button_RV->Init({this, &UIGetMissingResource::GetResourcesAndUpgrade}, rewardAdType);
    OpenPopup(canvasGroup, panelHolder, 0.15f);
}

void UIGetMissingResource::Hide() {
    OnPurchaseEvent = {};
    ClosePopup(canvasGroup);
}

void UIGetMissingResource::OnClickPurchase() {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    // A refusal returns before anything is taken, and leaves the panel open with its list intact.
    if (!store->IsAmountAvailable(ResourceType::GoldBar, requiredGold)) {
        return ShowToast(priceText->GetTransform(), "NOT ENOUGH GOLD");
    }
    store->SubtractResource(ResourceType::GoldBar, requiredGold);
    GetResourcesAndUpgrade();
    StudioHelper::LogEvent(DV_Events::GUN_UPGRADE_WITH_GOLD, "");
}

void UIGetMissingResource::GetResourcesAndUpgrade() {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    // The exchange empties the list before granting, so a second call finds nothing to add. The
    // grants must precede the callback, which may spend them: the gear panel passes its upgrade
    // handler, and that tests the price again.
    for (const ResourceInfoPtr& shortfall : std::exchange(rewardResourceInfoList, {})) store->AddResource(shortfall);
    OnPurchaseEvent();
    Hide();
}

}  // namespace duskline
