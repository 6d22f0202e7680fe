/*
 * Offers a claimed chest to be opened now or given up. Init has to run first, as it wires the
 * buttons and stores the slot manager that opens the chest. ShowPanel then keeps the chest for the
 * click handlers and picks the priced or the free look. Opening and giving up both clear the
 * claimed chest in the chest system and close the panel.
 */
#include "economy/chest_screens/pending_chest_panel.h"

#include "core/game_manager.h"
#include "economy/chest_screens/ui_chest_slot_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {

REGISTER_COMPONENT(PendingChestPanel);

void PendingChestPanel::Describe(Fields& fields) {
    fields.Required("ChestRenderer", ChestRenderer);
    fields.Required("body", body);
    fields.Required("OpenNowButton", OpenNowButton);
    fields.Required("LoseItButton", LoseItButton);
    fields.Required("OpenWithGoldbarPanel", OpenWithGoldbarPanel);
    fields.Required("OpenInstantlyPanel", OpenInstantlyPanel);
    fields.Required("InstantOpenCostText", InstantOpenCostText);
}

void PendingChestPanel::Init(Ref<UIChestSlotManager> slotManager) {
    uiChestSlotManager = slotManager;
    OpenNowButton->SetOnClick(this, &PendingChestPanel::OnClickOpenNowButton);
    LoseItButton->SetOnClick(this, &PendingChestPanel::OnClickLoseItButton);
}

void PendingChestPanel::ShowPanel(Asset<ChestData> chestData) {
    PendingChestData = chestData;
    ChestRenderer->SetSprite(chestData->m_ChestBoxSprite);
    InstantOpenCostText->SetText(std::to_string(chestData->m_ResourceAmountToOpenInstantly));
    // Exactly one of the two shows; hasTimeToUnlock also decides in OnClickOpenNowButton whether
    // the price is taken, so look and charge agree.
    OpenWithGoldbarPanel->SetActive(hasTimeToUnlock());
    OpenInstantlyPanel->SetActive(!hasTimeToUnlock());
    SetActive(true);
    PunchPopup(body);
}

void PendingChestPanel::HidePanel(bool showNav) {
    SetActive(false);
    if (showNav) UILobbyManager::Instance->ToggleBottomTab(true);
}

void PendingChestPanel::OnClickOpenNowButton() {
    if (hasTimeToUnlock()) {
        ResourceManager& store = *GameManager::Instance->resourceManager;
        const ResourceType currency = PendingChestData->m_ResourceTypeToOpenInstantly;
        const int price = PendingChestData->m_ResourceAmountToOpenInstantly;
        // Returns before anything is taken or cleared, so the player can still choose.
        if (!store.IsAmountAvailable(currency, price))
            return ShowToast(OpenNowButton->GetTransform(), "NOT ENOUGH GOLD !");
        store.SubtractResource(currency, price);
    }
    // Reached only once the price is paid or none is due.
    GameManager::Instance->chestSystem->ClearClaimedChest();
    uiChestSlotManager->OpenChest(PendingChestData);
    // The bottom tab is left alone here, while giving the chest up brings it back.
    HidePanel(false);
}

void PendingChestPanel::OnClickLoseItButton() {
    GameManager::Instance->chestSystem->ClearClaimedChest();
    HidePanel(true);
    StudioHelper::LogEvent(DV_Events::CHEST_LOSE, "");
}

}  // namespace duskline
