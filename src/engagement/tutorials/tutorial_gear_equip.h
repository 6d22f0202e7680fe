#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

/// Has the player put on the first item of the gear grid. Nothing starts it yet.
class TutorialGearEquip final : public LobbyTutorialStep {
public:
    void StartTutorial() override;

private:
    void Describe(Fields& fields) override;
    void OnClickInventoryButton();
    void PointAtFirstGear();
    void OnClickHelmetGear();
    void OnEquip() { OnTutorialComplete(); }

    std::string prompt;
    Ref<UiScrollView> inventoryScrollRect;
    Ref<UiRect> inventoryButtonRect;
    Ref<UiRect> equipButton;
};

}  // namespace duskline
