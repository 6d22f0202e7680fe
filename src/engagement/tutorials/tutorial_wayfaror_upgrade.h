#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

/// Has the player upgrade their wayfarer. Nothing starts it yet.
class TutorialWayfarorUpgrade final : public LobbyTutorialStep {
public:
    void StartTutorial() override;
    /// Ends the step early.
    void OnClickBack();
    static bool IsAlreadyUpgraded();

private:
    void Describe(Fields& fields) override;
    void OnClickWayfarerTabButton();
    void OnClickUpgrade() { OnTutorialComplete(); }

    std::string prompt;
    Ref<UiRect> wayfarerTabButtonRect;
    Ref<UiRect> upgradeButtonRect;
};

}  // namespace duskline
