#pragma once

#include "engine/engine.h"

namespace duskline {

class DailyDealButton;
class ShopItemCrateUI;
class ShopItemInfoPanel;
class SystemTimer;
class TabWindow;
class UILock;
class UiScrollView;
class UiText;

/// Runs the shop's tab: its padlock, the renewal of the deals, the badges and the scrolling.
/// It lives outside its page, so that the deals renew while another page is on show.
class ShopSystem final : public Component {
public:
    static inline Ref<ShopSystem> Instance;

    Ref<ShopItemInfoPanel> shopItemInfoPanel;

    static bool isShopUnlocked();
    void ScrollMove(bool isBottom, float duration, float delay);
    /// Brings the badges and the crates' tag counts up to date.
    void UpdateShopItemUis();
    void UpdateItemAvailabilityAlert();
    /// Hides the page until the chest on show has been collected.
    void OnOpenShopChestBox();
    /// Forgets the countdown; the next lobby renews the deals.
    void RemoveSaveFile();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void BeginRenewal();
    void OnShopUnlocked();
    void OnDateChanged();
    void StartTimer();
    void SetNewResourceInfo();
    void SetRV_ResourceInfo();
    void OnToggleView(bool shown);
    void OnChestClaimComplete();

    Ref<TabWindow> shopView;
    Ref<UiScrollView> scrollRect;
    Ref<SceneObject> CrateSection;
    Ref<UILock> uiLock;
    Ref<SystemTimer> TwentyFourHourTimer;
    Ref<UiText> TwentyFourHourTimerText;
    /// Two fixed deals, two rolled ones, and four for an ad.
    std::vector<Ref<DailyDealButton>> DailyDealButtons;
    std::vector<Ref<ShopItemCrateUI>> CrateUIButtons;
    /// The banners at the top, and what is called before and after they scroll home.
    Ref<UiScrollView> strip;
    std::vector<BoundCall> beforeStripScroll;
    std::vector<BoundCall> afterStripScroll;
    Tween listScroll;
    Tween stripScroll;
};

}  // namespace duskline
