#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

/// Leads the player to buy a medkit, which is free while this step runs.
class TutorialMedkitPurchase final : public LobbyTutorialStep {
public:
    void StartTutorial() override;

private:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnClickInventoryButton();
    void OnClickMedkitButton();
    void OnClickPurchase() { OnTutorialComplete(); }

    std::string prompt;
    Ref<UiRect> inventoryButtonRect;
    Ref<UiRect> medkitButtonRect;
    Ref<UiRect> purchaseButtonRect;
};

}  // namespace duskline
