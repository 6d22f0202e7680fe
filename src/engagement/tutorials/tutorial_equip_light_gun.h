#pragma once

#include "engagement/tutorials/lobby_tutorial_step.h"

namespace duskline {

class UIWeaponItem;

/// Shows the weapons tab and its second gun, and keeps that tab locked until then.
class TutorialEquipLightGun final : public LobbyTutorialStep {
public:
    void StartTutorial() override;

private:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnClickInventoryButton();
    void OnClickLightGun();
    void OnClickEquip();
    void OnClickMap() { OnTutorialComplete(); }

    Ref<UILock> inventoryLock;
    /// Empty for a page that does not scroll.
    Ref<UiScrollView> inventoryScrollRect;
    Ref<UiRect> equipButtonRect;
    Ref<UiRect> mapButtonRect;
    Ref<UIWeaponItem> newLightGunItem;
};

}  // namespace duskline
