/*
 * Runs a roulette over a row of reward cards, shown from OnStart when the next level is a boss.
 * Show deals the cards and may fix the landing; RunSequence then works out the winning card,
 * stores the prize and starts SequenceLoop, which moves the highlight to that same card. Land and
 * ShowRewardInfo present the reward, and HideRewardInfo sends it off and either offers a second
 * spin or closes. RestartedOnce carries the difference between the two spins through these steps,
 * so it has to be set before RunSequence.
 */
#include "economy/roulette/wayfarers_luck.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/chest_screens/chest_box_reward_card.h"
#include "economy/chest_screens/reward_motion.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/inventory_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_common_header.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/dv_events.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

// Holds 1 once a spin has begun and returns to 0 when the next level is not a boss, so each boss
// level gets one roulette. Closing the game before spinning leaves it at 0.
constexpr char hasBeenShownKey[] = "WayfarersLuckShown";
constexpr int leastLevelsPlayed = 23;
// Whole turns, so a forced spin ends on the card where it began.
constexpr int forcedRounds = 3;
constexpr IntRange freeSteps{30, 49};
constexpr float firstStepSeconds = 0.01f;
// Makes the wait grow with each step: 0.015 s before step 1 and 0.16 s before step 30, which adds
// up to about 2.6 s for 30 steps.
constexpr float slowingPerStep = 0.005f;
constexpr float fadeSeconds = 0.2f;
constexpr float countUpSeconds = 0.3f;
constexpr float dealtCardScale = 0.8f;
constexpr float wonCardScale = 1.5f;
constexpr char reportedReward[] = "ResourceType";

/// The header keeps its old count, which would give the prize away.
void GrantUnseen(const ResourceInfo& prize) {
    // Must be read before the prize is added, as it is the count the header goes on showing until
    // Land updates it.
    const int before = GameManager::Instance->resourceManager->AmountOf(prize.resourceType);
    // The store gets a copy because adding gear may keep the record and set its amount to 1, while
    // Land still reads the card's own.
    GameManager::Instance->inventoryManager->AddResources(std::make_shared<ResourceInfo>(prize));
    UILobbyManager::Instance->uICommonHeader->SetValue(prize.resourceType, before, 0);
}

}  // namespace

REGISTER_COMPONENT(WayfarersLuck);

void ForceResourceInfo::Describe(Fields& fields) {
    fields.Required("Resource", Resource);
    fields.Required("GameLevel", GameLevel);
}

void WayfarersLuck::Describe(Fields& fields) {
    fields.Optional("goldAmount", goldAmount);
    fields.Required("goldAmountText", goldAmountText);
    fields.Required("CG", CG);
    fields.Required("PlayerImage", PlayerImage);
    fields.Required("AllCards", AllCards);
    fields.Required("HighlightImage", HighlightImage);
    fields.Required("StartButton", StartButton);
    fields.Required("RestartButton", RestartButton);
    fields.Required("NoThanksButton", NoThanksButton);
    fields.Required("RestartButtonRV", RestartButtonRV);
    fields.Required("RewardPanel", RewardPanel);
    fields.Required("rewardCardHolder", rewardCardHolder);
    fields.Required("cardTemplate", cardTemplate);
    fields.Optional("ForceResourceInfos", ForceResourceInfos);
    fields.Action("RunSequence", this, &WayfarersLuck::RunSequence);
    fields.Action("RunSequencePaid", this, &WayfarersLuck::RunSequencePaid);
    fields.Action("HideRewardInfo", this, &WayfarersLuck::HideRewardInfo);
    fields.Action("Hide", this, &WayfarersLuck::Hide);
}

void WayfarersLuck::OnStart() {
    RestartButtonRV->Init({this, &WayfarersLuck::RunSequenceForAd}, RewardAdType::WayfarersLuck);
    OnCollectResourceEvent.Subscribe(this, [](ResourceType type, int amount) {
        UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded(type, amount);
    });
    const int next = LevelProgressionManager::CurrentLevel();
    if (GameManager::Instance->levelProgressionManager->GetLevelType(next) != LevelType::Boss) {
        Preferences::SetInt(hasBeenShownKey, 0);
    } else if (LevelProgressionManager::IncrementalCurrentLevel() >= leastLevelsPlayed &&
               Preferences::GetInt(hasBeenShownKey, 0) != 1) {
        After(0.15f, &WayfarersLuck::Show);
    }
}

void WayfarersLuck::Show() {
    UILobbyManager::Instance->uICommonHeader->ChangeResourceButtonState(false);
    CG->SetActive(true);
    goldAmountText->SetText(std::to_string(goldAmount));
    PlayerImage->SetSprite(GameManager::Instance->playableCharacterManager->GetSelectedPlayableCharacterData()->Icon);
    // The cards must be dealt before ForceLanding, which searches them for the forced kind.
    DealCards();
    ForceLanding();
    // Has to come before the start button's tween below, since it kills the tweens on that button.
    HideButtons();
    HighlightImage->SetLocalScale(0);
    RestartedOnce = false;
    CG->SetBlocksTouches(true);
    Tweens().Fade(CG, 1, fadeSeconds);
    // The button pops up 0.95 s after the call, when the fade is over and the cards have begun to
    // appear.
    Tweens().Scale(StartButton, 1, 0.3f).WithEase(Ease::OutBack, 3).Delay(fadeSeconds + 0.75f);
}

// Expects at least as many rewards as there are cards; at() throws otherwise. The cards pop up one
// after another, the first after 0.1 s and the fifth after 0.5 s.
void WayfarersLuck::DealCards() {
    const ResourceList rewards = GameManager::Instance->chestSystem->GetRandomRewardInfos(
        chest_index::large, static_cast<int>(AllCards.size()), {ResourceType::GoldBar, ResourceType::Skipit});
    for (std::size_t i = 0; i < AllCards.size(); ++i) {
        AllCards[i]->SetData(rewards.at(i), false, false);
        AllCards[i]->GetTransform()->SetLocalScale(0);
        const float delay = 0.1f * static_cast<float>(i + 1);
        Tweens().Scale(AllCards[i], dealtCardScale, 0.25f).WithEase(Ease::OutBack).Delay(delay);
    }
}

void WayfarersLuck::ForceLanding() {
    const int played = LevelProgressionManager::IncrementalCurrentLevel();
    const auto forced = std::ranges::find(ForceResourceInfos, played, &ForceResourceInfo::GameLevel);
    // Without an entry for exactly this count of levels played, the landing is left to chance.
    if (forced == ForceResourceInfos.end()) return;
    auto card = std::ranges::find(AllCards, forced->Resource, [](const auto& each) { return each->type; });
    if (card == AllCards.end()) {
        card = AllCards.begin();
        (*card)->SetData(GameManager::Instance->resourceManager->NewRecord(ResourceType::GearHelmet, 1), false, false);
    }
    ForcedCardIndex = static_cast<int>(card - AllCards.begin());
}

void WayfarersLuck::HideButtons() {
    for (const Ref<Transform>& button : {StartButton, RestartButton, NoThanksButton}) {
        // A delayed tween still waiting on a button would otherwise scale it up again after it was
        // hidden.
        KillTweens(button);
        button->SetLocalScale(0);
    }
}

void WayfarersLuck::RunSequence() {
    HideButtons();
    HighlightImage->SetActive(true);
    Tweens().Scale(HighlightImage, 1, 0.2f);
    const int cards = static_cast<int>(AllCards.size());
    // Taking the index also empties it, so a forced landing applies to one spin and the restart is
    // random.
    const std::optional<int> forced = std::exchange(ForcedCardIndex, {});
    const int start = forced ? *forced : Random::Int(0, cards);
    // The prize is the card at (start + steps) % cards. With 8 cards, a forced start of 2 makes 24
    // steps and ends on 26 % 8 = 2; a free start of 5 with 33 steps ends on 38 % 8 = 6.
    const int steps = forced ? forcedRounds * cards : freeSteps.Draw();
    // The prize is stored before the highlight sets off, so that closing the game meanwhile loses nothing.
    const ResourceInfo& prize = *AllCards[(start + steps) % cards]->AssociatedData;
    GrantUnseen(prize);
    // Set together with the grant, so reopening the game after this point does not bring another
    // free spin.
    Preferences::SetInt(hasBeenShownKey, 1);
    StartRoutine(SequenceLoop(start, steps));
}

// The gold is checked and taken before the spin begins. If it falls short, a toast appears and the
// buttons stay as they are.
void WayfarersLuck::RunSequencePaid() {
    if (!GameManager::Instance->resourceManager->IsAmountAvailable(ResourceType::GoldBar, goldAmount)) {
        return ShowToast(RestartButton, "NOT ENOUGH GOLD !");
    }
    GameManager::Instance->resourceManager->SubtractResource(ResourceType::GoldBar, goldAmount);
    RestartedOnce = true;
    RunSequence();
}

void WayfarersLuck::RunSequenceForAd() {
    RestartedOnce = true;
    RunSequence();
    StudioHelper::LogEvent(DV_Events::WAYFARERS_LUCK_RESTART_RV, "");
}

Routine WayfarersLuck::SequenceLoop(int startIndex, int steps) {
    Ref<ChestBoxRewardCard> card;
    // Runs steps + 1 times: step 0 places the highlight on the start card without a wait, and the
    // last pass reaches the card RunSequence has already granted. Both must use the same formula,
    // or the card shown would differ from the prize stored.
    for (int step = 0; step <= steps; ++step) {
        if (step > 0) co_await Seconds(firstStepSeconds + slowingPerStep * static_cast<float>(step));
        card = AllCards[(startIndex + step) % AllCards.size()];
        HighlightImage->SetPosition(card->GetTransform()->Position());
        PlaySound(AudioID::ItemPop);
    }
    Land(card->AssociatedData);
    co_await BlinkHighlight(HighlightImage);
    ShowRewardInfo();
}

void WayfarersLuck::Land(const ResourceInfoPtr& reward) {
    currentRewardCard = Instantiate<ChestBoxRewardCard>(cardTemplate, rewardCardHolder);
    currentRewardCard->GetTransform()->SetLocalScale(wonCardScale);
    currentRewardCard->SetData(reward, true, false);
    // The prize has been in the store since the spin began; this lets the header catch up with it.
    UILobbyManager::Instance->uICommonHeader->UpdateResourceViews(countUpSeconds, 0);
    OnCollectResourceEvent.Raise(reward->resourceType, reward->Amount);
    if (RestartedOnce) {
        StudioHelper::AnalyticsWayfarerLuckGold(reportedReward, goldAmount);
    } else {
        StudioHelper::AnalyticsWayfarerLuckStart(reportedReward);
    }
}

void WayfarersLuck::ShowRewardInfo() {
    Tweens().PunchScale(currentRewardCard, 0.15f, 0.3f, {.vibrato = 1});
    // The panel takes touches only after the fade has finished, so a tap during the fade does not
    // reach it.
    Tweens().Fade(RewardPanel, 1, fadeSeconds).OnComplete([this] { RewardPanel->SetBlocksTouches(true); });
}

// Hands the won card over to the lobby and clears currentRewardCard for the next spin. The card
// shrinks from its won scale of 1.5 to 1 as it sets off.
void WayfarersLuck::HideRewardInfo() {
    using Card = Ref<UIResourceViewBase>;
    const auto setOff = [this](Card card) {
        Tweens().Scale(card, 1, 0.2f);
        card->PlayTrailParticle();
    };
    UILobbyManager::Instance->MoveRewardCards(
        {std::exchange(currentRewardCard, {})},
        {.OnStepStart = {this, setOff}, .OnStepComplete = {this, [](Card card) { card->PlayCollectParticle(); }}});
    // Touches go off at once, not after the fade, so a second tap can't run this again with an
    // empty card.
    RewardPanel->SetBlocksTouches(false);
    Tweens().Fade(RewardPanel, 0, fadeSeconds);
    RestartedOnce ? Hide() : OfferRestart();
}

void WayfarersLuck::OfferRestart() {
    Tweens().Scale(RestartButton, 1, 0.2f).Delay(fadeSeconds);
    Tweens().Scale(NoThanksButton, 1, 0.2f).Delay(fadeSeconds + 0.5f);
}

// Gives back the header buttons that Show turned off. The group stays active until its fade ends,
// but stops taking touches immediately.
void WayfarersLuck::Hide() {
    UILobbyManager::Instance->uICommonHeader->ChangeResourceButtonState(true);
    CG->SetBlocksTouches(false);
    Tweens().Fade(CG, 0, fadeSeconds).OnComplete([this] { CG->SetActive(false); });
}

}  // namespace duskline
