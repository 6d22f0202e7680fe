#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

/// Gives the player a first chest. The rewards and the step are stored together, before the chest is shown.
class TutorialChestOpenAndGunUpgrade final : public LobbyTutorialStep {
public:
    void StartTutorial() override;

private:
    void Init() override;
    void OnCollectButtonClick();
};

}  // namespace duskline
