#pragma once

#include "economy/resources/resource_type.h"
#include "lobby/tabs/bottom_nav_tab_system.h"

namespace duskline {

class DailyLoginBonus;
class ShopSystem;
class UIChestOpenPanel;
class UIChestSlotManager;
class UICommonHeader;
class UIGetMissingResource;
class UIInventoryCharacterManager;
class UIInventoryWeaponManager;
class UILobbyTutorial;
class UIMainMenu;
class UIMergeSystem;
class UIMergingViewManager;
class UIResourceViewBase;
class UITrialManager;
class UiCanvas;
class UiInventoryGearManager;
class UiInventorySelectedGearManager;
class UiLobbyCommonCanvas;
class WayfarersLuck;

/// How reward cards fly to where their kinds are kept.
struct CardFlight {
    bool destroyOnComplete = true;
    float initialDelay = 0;
    /// The scale that the cards take on the way; they keep their own when it is empty.
    std::optional<float> targetScale;
    Callback<Ref<UIResourceViewBase>> OnStepStart;
    Callback<Ref<UIResourceViewBase>> OnStepComplete;
    /// Runs when the last card is gone, and never when there was none.
    Callback<> OnComplete;
};

/// The root of the lobby, through which its screens reach each other and what they share.
/// The lobby's canvases are screen canvases: positions of its interface are pixels.
class UILobbyManager final : public Component {
public:
    /// Set, with all its screens, before any creation hook of the lobby runs.
    static inline Ref<UILobbyManager> Instance;

    Ref<UIMainMenu> uIMainMenu;
    Ref<UIChestSlotManager> uIChestSlotManager;
    Ref<UIChestOpenPanel> uIChestOpenPanel;
    Ref<UIInventoryWeaponManager> uIInventoryWeaponManager;
    Ref<UIInventoryCharacterManager> uIInventoryCharacterManager;
    Ref<UiInventoryGearManager> uiInventoryGearManager;
    Ref<UiInventorySelectedGearManager> uiInventorySelectedGearManager;
    Ref<UIMergingViewManager> uIMergingViewManager;
    Ref<UIMergeSystem> UiMergeSystem;
    Ref<UiLobbyCommonCanvas> uiLobbyCommonCanvas;
    Ref<UILobbyTutorial> uILobbyTutorial;
    Ref<ShopSystem> shopSystem;
    Ref<UITrialManager> uITrialManager;
    Ref<BottomNavTabSystem> bottomNavTabSystem;
    Ref<WayfarersLuck> wayfarersLuck;
    Ref<UIGetMissingResource> uIGetMissingResource;
    Ref<UICommonHeader> uICommonHeader;

    void ShowHeader();
    void HideHeader();
    void ToggleTopAndBottomPanels(bool state);
    void ToggleBottomTab(bool state);
    /// The bottom bar and the header's buttons, which a dialog over the page takes away.
    void ToggleNavigation(bool state);
    /// At once, with no slide.
    void OpenBottomTabWindow(BottomTabType type);
    void GoToShopCurrencySection();

    /// While off, nothing in the lobby takes touches.
    void ToggleAllGraphicRaycasts(bool state);

    Ref<UiRect> RewardCardHolder() const { return rewardCardHolder; }
    Ref<UiRect> WeaponPoint() const { return weaponPoint; }
    /// The origin for a kind that is kept nowhere.
    Vec3 GetRewardCardTargetPoint(ResourceType resourceType) const;
    void MoveRewardCards(std::vector<Ref<UIResourceViewBase>> rewardViewList, CardFlight flight = {});

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    /// After the screens, which it calls on.
    int HookOrder() const override { return 1; }
    /// Points the reference at the one screen of its class in the lobby.
    template <class T>
    void Link(Ref<T>& screen);
    void GetAllGraphicRaycasts();
    void OnBottomTabWindowOpen(int index);
    Ref<Transform> RewardCardTarget(ResourceType type) const;
    Routine FlyCards(std::vector<Ref<UIResourceViewBase>> cards, CardFlight flight);

    Ref<DailyLoginBonus> dailyLoginBonus;
    Ref<UiRect> rewardCardHolder;
    Ref<UiRect> weaponPoint;
    Ref<UiRect> wayfarerPoint;
    Ref<UiRect> shopPoint;
    std::vector<Ref<UiCanvas>> allGraphicRaycasters;
};

inline UILobbyManager& Lobby() {
    return *UILobbyManager::Instance;
}

}  // namespace duskline
