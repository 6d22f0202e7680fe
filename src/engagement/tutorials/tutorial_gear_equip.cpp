/*
 * Leads the player from the inventory button to the first gear item and on to its equip button,
 * whose tap completes the step. Between stages EndStage holds off taps while short real-time
 * delays let the page settle.
 */
#include "engagement/tutorials/tutorial_gear_equip.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/gear/ui_gear_holder.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialGearEquip);

void TutorialGearEquip::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("prompt", prompt);
    fields.Required("inventoryScrollRect", inventoryScrollRect);
    fields.Required("inventoryButtonRect", inventoryButtonRect);
    fields.Required("equipButton", equipButton);
}

void TutorialGearEquip::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    Introduce(inventoryButtonRect, {.addition = {-120, -100}, .arrow = AlignmentType::TOP, .followSeconds = 1}, prompt,
              {this, &TutorialGearEquip::OnClickInventoryButton});
}

void TutorialGearEquip::OnClickInventoryButton() {
    EndStage();
    // The wait and the scroll add up, so the gear is lit about half a second after the tap.
    AfterRealTime(0.3f, [this] { Scroll(inventoryScrollRect, 0.5f, 0.2f).OnComplete([this] { PointAtFirstGear(); }); });
}

void TutorialGearEquip::PointAtFirstGear() {
    const auto& holders = UILobbyManager::Instance->uiInventoryGearManager->allGearHolders;
    if (holders.empty()) {
        Log::Info("No helmet found");
        // EndStage has blocked the input and no stage follows to free it, so without this the
        // player would be stuck in the lobby. The step is left incomplete.
        return ToggleInput(true);
    }
    PointAt(holders.front()->button->Get<UiRect>(), {.addition = {200, 200}, .alpha = 0.95f},
            {this, &TutorialGearEquip::OnClickHelmetGear});
}

void TutorialGearEquip::OnClickHelmetGear() {
    EndStage();
    AfterRealTime(0.3f, [this] {
        // The addition is negative, so the window is smaller than the button: one of 300 by 120
        // gets a window of 200 by 80.
        PointAt(equipButton, {.addition = {-100, -40}, .alpha = 0.95f, .arrow = AlignmentType::RIGHT},
                {this, &TutorialGearEquip::OnEquip});
    });
}

}  // namespace duskline
