/*
 * Leads the player from the inventory button to the medkit and on to the purchase button. Each
 * tap's handler lights the next control.
 */
#include "engagement/tutorials/tutorial_medkit_purchase.h"

#include "engine/ui/ui_rect.h"

namespace duskline {

REGISTER_COMPONENT(TutorialMedkitPurchase);

void TutorialMedkitPurchase::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("prompt", prompt);
    fields.Required("inventoryButtonRect", inventoryButtonRect);
    fields.Required("medkitButtonRect", medkitButtonRect);
    fields.Required("purchaseButtonRect", purchaseButtonRect);
}

void TutorialMedkitPurchase::Init() {
    LobbyTutorialStep::Init();
    StartRoutine(StartWhenDue());
}

void TutorialMedkitPurchase::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    Introduce(inventoryButtonRect, tabPointer, prompt, {this, &TutorialMedkitPurchase::OnClickInventoryButton});
}

void TutorialMedkitPurchase::OnClickInventoryButton() {
    EndStage();
    // Gives the page a moment to open. The spotlight then follows the button for half a second, in
    // case it is still moving.
    AfterRealTime(0.3f, [this] {
        PointAt(medkitButtonRect, {.addition = {-50, -50}, .arrow = AlignmentType::RIGHT, .followSeconds = 0.5f},
                {this, &TutorialMedkitPurchase::OnClickMedkitButton});
    });
}

void TutorialMedkitPurchase::OnClickMedkitButton() {
    // The spotlight presses the button before it runs the callback, so the purchase is made while
    // this step is still current, and completing it comes after.
    PointAt(purchaseButtonRect, {.addition = {-50, 0}, .alpha = 0.9f},
            {this, &TutorialMedkitPurchase::OnClickPurchase});
}

}  // namespace duskline
