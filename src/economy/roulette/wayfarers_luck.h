#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class ChestBoxRewardCard;
class RV_Button;
class UiGroup;
class UiImage;
class UiText;

/// The kind that the first spin lands on at one count of levels played.
struct ForceResourceInfo {
    ResourceType Resource = ResourceType::None;
    int GameLevel = 0;

    void Describe(Fields& fields);
};

/// The roulette before a late boss level: one free spin, and one more for gold or an ad.
class WayfarersLuck final : public Component {
public:
    /// The highlight has landed: the reward's kind and amount.
    Event<ResourceType, int> OnCollectResourceEvent;

    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void DealCards();
    void ForceLanding();
    void HideButtons();
    void RunSequence();
    void RunSequencePaid();
    void RunSequenceForAd();
    Routine SequenceLoop(int startIndex, int steps);
    void Land(const ResourceInfoPtr& reward);
    void ShowRewardInfo();
    void HideRewardInfo();
    void OfferRestart();

    int goldAmount = 30;
    Ref<UiText> goldAmountText;
    Ref<UiGroup> CG;
    Ref<UiImage> PlayerImage;
    std::vector<Ref<ChestBoxRewardCard>> AllCards;
    Ref<Transform> HighlightImage;
    Ref<Transform> StartButton;
    /// Holds both ways to restart.
    Ref<Transform> RestartButton;
    Ref<Transform> NoThanksButton;
    Ref<RV_Button> RestartButtonRV;
    Ref<UiGroup> RewardPanel;
    Ref<Transform> rewardCardHolder;
    Asset<Template> cardTemplate;
    std::vector<ForceResourceInfo> ForceResourceInfos;

    Ref<ChestBoxRewardCard> currentRewardCard;
    /// Where the next spin lands, if that is decided.
    std::optional<int> ForcedCardIndex;
    bool RestartedOnce = false;
};

}  // namespace duskline
