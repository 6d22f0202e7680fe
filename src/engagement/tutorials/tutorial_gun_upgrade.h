#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

/// Has the player upgrade the gun in hand. Nothing starts it yet.
class TutorialGunUpgrade final : public LobbyTutorialStep {
public:
    void StartTutorial() override;
    /// One level after the one at which it is due.
    bool ShouldShowForExtraLevels() const;
    static bool IsAlreadyUpgraded();

private:
    void Describe(Fields& fields) override;
    void OnInventoryButtonClick();
    void OnWeaponUpgradeButtonClick() { OnTutorialComplete(); }

    Ref<UiRect> weaponTabButtonRect;
    Ref<UiRect> weaponUpgradeButton;
};

}  // namespace duskline
