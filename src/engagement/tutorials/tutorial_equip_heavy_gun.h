#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

class UIWeaponItem;

/// Unlocks the heavy guns' tab and has the player equip the first of them. Nothing starts it yet.
class TutorialEquipHeavyGun final : public LobbyTutorialStep {
public:
    void StartTutorial() override;
    /// Keeps the tab locked until the step is done, and starts the step if it is due.
    void LockOrStart();

private:
    void Describe(Fields& fields) override;
    void OnClickInventoryButton();
    void UnlockHeavyGunTab();
    void OnClickHeavyGunTab();
    void OnClickNewHeavyGun();
    void OnClickEquip() { OnTutorialComplete(); }

    Ref<UILock> heavyGunTabLock;
    Ref<UiScrollView> inventoryScrollRect;
    Ref<UiRect> heavyGunTabButtonRect;
    Ref<UiRect> equipButtonRect;
    Ref<UIWeaponItem> newHeavyGunItem;
};

}  // namespace duskline
