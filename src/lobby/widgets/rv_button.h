#pragma once

#include "engine/engine.h"

namespace duskline {

class UiButton;

/// Where a rewarded ad is offered; the names are the placements.
enum class RewardAdType {
    None,
    ChestOpen,
    DailyDeal,
    BossRush,
    WayfarersLuck,
    ChestBoost,
    PlayerRevive,
    CharacterUpgrade,
    WeaponUpgrade,
    GearUpgrade,
    DailyRewardBoost,
    RewardMultiplication,
};

/// Pays a reward for an ad-skip ticket or, with none, for a watched ad. Presses are ignored while its ad is running.
class RV_Button final : public Component {
public:
    Ref<UiButton> Button;
    /// A press is about to be paid for.
    Event<> OnClickEvent;
    /// The ad was skipped, failed or was not to be had; nothing was granted.
    Event<> OnAdFailedEvent;

    /// Binds the button to one reward, in place of any before.
    void Init(Callback<> onSuccess, RewardAdType type);

private:
    void Describe(Fields& fields) override;
    void Press();
    void OnAdEnded(bool wasWatched);
    void RefreshIcons();

    Ref<SceneObject> Ticket;
    Ref<SceneObject> RVIcon;
    RewardAdType rewardAdType = RewardAdType::None;
    Callback<> reward;
    bool isBound = false;
    bool isWaitingForAd = false;
};

}  // namespace duskline
