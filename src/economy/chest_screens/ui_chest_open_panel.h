#pragma once

#include "economy/chests/chest_data.h"
#include "economy/resources/resource_info.h"

namespace duskline {

class ChestBox;
class ChestBoxRewardCard;
class ParticleEmitter;
class RV_Button;
class UiButton;
class UiGroup;
class UiRect;

/// Presents the rewards of a chest, which are in the store already. It shows whatever ChestSystem opens.
class UIChestOpenPanel final : public Component {
public:
    /// The player has collected; raised after OnHidePanel.
    Event<> OnCollectEvent;
    Event<> OnHidePanel;

    /// The screen is set up a frame later. A chest that comes while another is on show waits its turn.
    void Show(Asset<ChestData> chestData, ResourceList resourceInfos);
    bool IsShown() const { return !openings.empty(); }
    void ChangeSkipButtonState(bool state);
    void ToggleUI(bool state) { holder->SetActive(state); }

private:
    struct Opening {
        Asset<ChestData> chest;
        ResourceList rewards;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    /// Waits, behind a clear screen, until the last chest's cards have landed.
    Routine Present();
    void ClearScreen();
    void OfferSkip(bool isFirstChest);
    void SetupChestBox(ChestBoxType type);
    bool isAllRewardGiven() const { return rewardGiven >= resourceInfoList.size(); }
    void OnTap();
    void OnSpawnCard();
    void OnSkip();
    Routine ShowAllCards();
    void OnAllCardsSpawned();
    void RandomBoost();
    Routine SequenceLoop();
    void ShowCollectButton();
    void OnCollect();
    void Hide();

    Ref<SceneObject> holder;
    Ref<ParticleEmitter> cardSpawnParticle;
    Ref<ParticleEmitter> cardBoostParticle;
    Ref<UiRect> allRewardHolder;
    Asset<Template> cardTemplate;
    Ref<ChestBoxRewardCard> centerRewardCard;
    std::vector<Ref<ChestBox>> allBoxes;
    Ref<Transform> HighlightImage;
    Ref<UiButton> tapButton;
    Ref<UiButton> skipButton;
    Ref<UiButton> collectButton;
    Ref<RV_Button> Rv_BoostButton;
    Ref<UiGroup> skipButtonCanvasGroup;
    Ref<SceneObject> tapHint;
    Ref<SceneObject> rewardsHeading;

    /// The first is on show.
    std::vector<Opening> openings;
    ResourceList resourceInfoList;
    std::vector<Ref<ChestBoxRewardCard>> allRewardCardList;
    /// Collected and still flying to the lobby.
    std::vector<Ref<ChestBoxRewardCard>> landingCards;
    Ref<ChestBox> currentBox;
    std::size_t rewardGiven = 0;
    float lastTapTime = -1;
};

}  // namespace duskline
