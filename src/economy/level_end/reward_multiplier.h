#pragma once

#include "economy/level_end/level_complete_info.h"

namespace duskline {

class MultiplierEntity;
class RV_Button;
class UiButton;
class UiRect;
class UIResourceViewBase;

/// Shows a level's rewards, which are already stored, and for an ad multiplies them by the slot that a sweeping
/// indicator is stopped on: it adds the extra, exactly once.
class RewardMultiplier final : public Component {
public:
    /// Raised once the player has taken the rewards, with whether they were multiplied.
    Event<bool> OnPaidEvent;

    /// Reveals the page piece by piece.
    void Init(const LevelCompleteInfo& info);
    /// Folds every piece away, and destroys the reward views.
    void ResetPanel();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    Routine RevealPanels();
    void SpawnRewardViews(const LevelCompleteInfo& info);
    void AnimateMultiplierSelector();
    void StopMultiplierSelector();
    Ref<MultiplierEntity> GetMultiplierEntity() const;
    void Hover(Ref<MultiplierEntity> slot);
    void MultiplyReward();
    void OnSelectMultiplier(int multiplyBy);
    void OnPressMissItButton();
    /// The rewards times one less than the factor.
    void AddExtra(int multiplyBy);
    void ToggleButtons(bool state);

    Ref<Transform> RewardTextAndRewardHolderParent;
    Asset<Template> RewardView;
    Ref<Transform> RewardViewHolder;
    Ref<UiRect> MultiplierHolder;
    Ref<UiRect> Indicator;
    std::vector<Ref<MultiplierEntity>> MultiplierEntities;
    Ref<RV_Button> MultiplyButton;
    Ref<UiButton> MissItButton;

    /// Emptied once the player has chosen.
    ResourceList rewardsToMultiply;
    std::vector<Ref<UIResourceViewBase>> AllActiveRewardViews;
    /// Under the indicator; once that has stopped, the chosen one.
    Ref<MultiplierEntity> hoveredSlot;
};

}  // namespace duskline
