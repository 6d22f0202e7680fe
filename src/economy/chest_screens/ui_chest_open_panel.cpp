/*
 * Takes the player through one opened chest at a time: taps bring up its rewards singly, then all
 * of them are laid out as cards to collect, with a boost on offer if there are enough. Show queues
 * an opening and Present sets the screen up for the front one. OnTap and OnSpawnCard advance
 * rewardGiven until OnSkip hands over to ShowAllCards. OnCollect sends the cards off, and Hide
 * drops the front opening, then presents the next or returns to the lobby. An opening stays in the
 * queue while it is on show, which is what IsShown relies on.
 */
#include "economy/chest_screens/ui_chest_open_panel.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/chest_box.h"
#include "economy/chest_screens/chest_box_reward_card.h"
#include "economy/chest_screens/reward_motion.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/resource_manager.h"
#include "engagement/tutorials/ui_lobby_tutorial.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/gear/ui_inventory_gear_manager.h"
#include "lobby/home/ui_main_menu.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/rv_button.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

constexpr float secondsBetweenTaps = 0.3f;
constexpr float secondsBetweenCards = 0.15f;
constexpr float cardPopSeconds = 0.5f;
/// In canvas units.
constexpr float cardHop = 40;
// Four cards get the collect button alone; five get the boost button as well.
constexpr std::size_t leastCardsToBoost = 5;

Tween PunchButton(Ref<Component> button) {
    // A punch still running is finished first, so that the new one does not start from a scale
    // caught midway.
    CompleteTweens(button->GetTransform());
    return button->Tweens().PunchScale(button, 0.1f, 0.3f, {.vibrato = 3});
}

void ShowLobby(bool shown) {
    UILobbyManager::Instance->ToggleTopAndBottomPanels(shown);
    UILobbyManager::Instance->uIMainMenu->ToggleMap(shown);
}

// The match is by chest asset, not by level, so the same chest counts as first whenever it is
// opened. Without scripted chests, none does.
bool IsFirstScriptedChest(const Asset<ChestData>& chest) {
    const auto& scripted = GameManager::Instance->chestBoxRewardManager->ScriptedChests();
    return !scripted.empty() && scripted.front().chestData == chest;
}

}  // namespace

REGISTER_COMPONENT(UIChestOpenPanel);

void UIChestOpenPanel::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("cardSpawnParticle", cardSpawnParticle);
    fields.Required("cardBoostParticle", cardBoostParticle);
    fields.Required("allRewardHolder", allRewardHolder);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("centerRewardCard", centerRewardCard);
    fields.Required("allBoxes", allBoxes);
    fields.Required("HighlightImage", HighlightImage);
    fields.Required("tapButton", tapButton);
    fields.Required("skipButton", skipButton);
    fields.Required("collectButton", collectButton);
    fields.Required("Rv_BoostButton", Rv_BoostButton);
    fields.Required("skipButtonCanvasGroup", skipButtonCanvasGroup);
    fields.Required("tapHint", tapHint);
    fields.Required("rewardsHeading", rewardsHeading);
}

void UIChestOpenPanel::OnCreate() {
    ToggleUI(false);
    GameManager::Instance->chestSystem->OnChestBoxOpenEvent.Subscribe(this, &UIChestOpenPanel::Show);
    tapButton->SetOnClick(this, &UIChestOpenPanel::OnTap);
    skipButton->SetOnClick(this, &UIChestOpenPanel::OnSkip);
    collectButton->SetOnClick(this, &UIChestOpenPanel::OnCollect);
    for (const auto& box : allBoxes) box->OnShouldSpawnCardEvent.Subscribe(this, &UIChestOpenPanel::OnSpawnCard);
}

void UIChestOpenPanel::OnStart() {
    Rv_BoostButton->Init({this, &UIChestOpenPanel::RandomBoost}, RewardAdType::ChestBoost);
}

void UIChestOpenPanel::Show(Asset<ChestData> chestData, ResourceList resourceInfos) {
    openings.push_back({std::move(chestData), std::move(resourceInfos)});
    // Only a chest that finds the queue empty starts Present. If one is on show, the size becomes
    // 2 and Hide starts the next in its turn.
    if (openings.size() == 1) StartRoutine(Present());
}

Routine UIChestOpenPanel::Present() {
    ToggleUI(true);
    // Tapping goes off before the first wait, because currentBox and resourceInfoList are still
    // unset or those of the previous chest.
    ClearScreen();
    // The last chest's cards fly over this screen, so the next chest waits until they have landed.
    while (std::ranges::any_of(landingCards, [](const auto& card) { return static_cast<bool>(card); })) {
        co_await NextFrame();
    }
    // Every reference is empty by now, so this only drops dead entries.
    landingCards.clear();
    co_await NextFrame();
    const Asset<ChestData> chest = openings.front().chest;
    resourceInfoList = openings.front().rewards;
    rewardGiven = 0;
    tapButton->SetInteractable(true);
    // A prompt in the lobby's bar already asks for this tap.
    tapHint->SetActive(!UILobbyManager::Instance->uILobbyTutorial->IsShown());
    OfferSkip(IsFirstScriptedChest(chest));
    SetupChestBox(chest->m_ChestBoxType);
    ShowLobby(false);
}

// Leaves tapHint alone, since Present and OnSkip each set it themselves afterwards.
void UIChestOpenPanel::ClearScreen() {
    tapButton->SetInteractable(false);
    ChangeSkipButtonState(false);
    collectButton->SetActive(false);
    Rv_BoostButton->SetActive(false);
    HighlightImage->SetActive(false);
    centerRewardCard->SetActive(false);
    rewardsHeading->SetActive(false);
    for (const auto& box : allBoxes) box->SetActive(false);
}

void UIChestOpenPanel::ChangeSkipButtonState(bool state) {
    skipButton->SetActive(state);
}

void UIChestOpenPanel::OfferSkip(bool isFirstChest) {
    const auto setUsable = [this](bool usable) {
        skipButtonCanvasGroup->SetInteractable(usable);
        skipButtonCanvasGroup->SetBlocksTouches(usable);
    };
    ChangeSkipButtonState(true);
    // A fade still pending from the previous chest would otherwise make the button usable again
    // after this reset.
    KillTweens(skipButtonCanvasGroup);
    skipButtonCanvasGroup->SetAlpha(0);
    setUsable(false);
    tapHint->Get<UiText>()->SetText(isFirstChest ? "Tap anywhere to collect" : "Tap to continue");
    // On the first scripted chest the button stays transparent and dead, so only tapping leads on.
    // On others it can be used from the moment the fade begins, not from its end.
    if (isFirstChest) return;
    Tweens().Fade(skipButtonCanvasGroup, 1, 1).Delay(0.7f).OnStart([setUsable] { setUsable(true); });
}

void UIChestOpenPanel::SetupChestBox(ChestBoxType type) {
    const auto match = std::ranges::find(allBoxes, type, [](const auto& box) { return box->chestBoxType; });
    // A type that no box has falls back to the first box, so allBoxes must not be empty.
    currentBox = match != allBoxes.end() ? *match : allBoxes.front();
    currentBox->SetActive(true);
    currentBox->Reveal();
    PlaySound(AudioID::ChestAppear);
}

void UIChestOpenPanel::OnTap() {
    // An ignored tap does not restart the wait: of taps at 1.0, 1.2 and 1.35 seconds, the second
    // is dropped and the third counts, being 0.35 after the first. The initial -1 lets a tap at
    // time zero through.
    if (Time::Now() - lastTapTime < secondsBetweenTaps) return;
    lastTapTime = Time::Now();
    if (isAllRewardGiven()) return OnSkip();
    currentBox->Open();
    centerRewardCard->SetActive(false);
}

void UIChestOpenPanel::OnSpawnCard() {
    // Keeps a box event that comes after the last reward, or for a chest without rewards, from
    // reading past the end of the list.
    if (isAllRewardGiven()) return;
    const Ref<Transform> card = centerRewardCard->GetTransform();
    // With three rewards, this shows indexes 0, 1 and 2 and leaves rewardGiven at 3, whereupon the
    // next accepted tap goes to OnSkip.
    centerRewardCard->SetData(resourceInfoList[rewardGiven++], true, false);
    // The jump below aims at the card's current position. Finishing the previous jump first makes
    // that its resting place and not a point in midair, from which the card would drift.
    CompleteTweens(card);
    card->SetLocalScale(0);
    Tweens().Scale(card, 1, cardPopSeconds).WithEase(Ease::OutBack, 3);
    Tweens().JumpLocal(card, card->LocalPosition(), cardHop, 1, cardPopSeconds).WithEase(Ease::OutBack, 2);
    cardSpawnParticle->Play();
    PlaySound(AudioID::UIGunUpgrade);
}

void UIChestOpenPanel::OnSkip() {
    // Shuts off both ways into this method, the tap and the skip button, so that one chest does
    // not lay out its cards twice.
    ClearScreen();
    tapHint->SetActive(false);
    // A tutorial's message stands in for the hint, and goes with it: the cards are now taken with a button.
    const Ref<UILobbyTutorial> tutorial = UILobbyManager::Instance->uILobbyTutorial;
    if (tutorial->IsShown()) tutorial->Hide();
    rewardsHeading->SetActive(true);
    StartRoutine(ShowAllCards());
}

Routine UIChestOpenPanel::ShowAllCards() {
    // Starts from the first reward, whatever rewardGiven says, so skipping early leaves no card
    // out. The list stays put during the waits, because Present replaces it only after a collect,
    // and the collect button comes after the loop.
    for (const ResourceInfoPtr& reward : resourceInfoList) {
        co_await Seconds(secondsBetweenCards);
        const auto card = Instantiate<ChestBoxRewardCard>(cardTemplate, allRewardHolder->GetTransform());
        card->SetData(reward, false, false);
        card->GetTransform()->SetLocalScale(0);
        Tweens().Scale(card, 1, 0.3f).WithEase(Ease::OutBack);
        allRewardCardList.push_back(card);
        allRewardHolder->RebuildLayout();
        PlaySound(AudioID::ItemPop);
    }
    // The buttons come last, so that OnCollect finds the complete set of cards.
    OnAllCardsSpawned();
}

void UIChestOpenPanel::OnAllCardsSpawned() {
    if (allRewardCardList.size() < leastCardsToBoost) return ShowCollectButton();
    Rv_BoostButton->SetActive(true);
    collectButton->SetActive(true);
    PunchButton(Rv_BoostButton).OnComplete([this] { PunchButton(collectButton); });
}

void UIChestOpenPanel::ShowCollectButton() {
    collectButton->SetActive(true);
    PunchButton(collectButton);
}

// Boosts every reward, not a random one. The rewards were granted once when the chest was opened,
// so granting each again doubles it: 50 becomes 100 in all.
void UIChestOpenPanel::RandomBoost() {
    // All is granted before the highlight runs, so that closing the game meanwhile loses nothing.
    for (const ResourceInfoPtr& reward : resourceInfoList) {
        GameManager::Instance->resourceManager->AddResource(std::make_shared<ResourceInfo>(*reward));
    }
    UILobbyManager::Instance->uiInventoryGearManager->OnNewResourceAdded(resourceInfoList);
    StudioHelper::AnalyticsChestBoost(std::string(EnumName(currentBox->chestBoxType)),
                                      LevelProgressionManager::LevelNumber());
    if (allRewardCardList.empty()) return;
    // Collecting would empty allRewardCardList while SequenceLoop is suspended in the middle of
    // iterating over it, so both buttons go first.
    Rv_BoostButton->SetActive(false);
    collectButton->SetActive(false);
    StartRoutine(SequenceLoop());
}

Routine UIChestOpenPanel::SequenceLoop() {
    for (const auto& card : allRewardCardList) {
        if (card != allRewardCardList.front()) co_await Seconds(secondsBetweenCards);
        HighlightImage->SetActive(true);
        HighlightImage->SetPosition(card->GetTransform()->Position());
        cardBoostParticle->GetTransform()->SetPosition(HighlightImage->Position());
        cardBoostParticle->Play();
        PlaySound(AudioID::ItemPop);
        PlaySound(AudioID::UIGunUpgrade);
        // The card gets a doubled copy, so 30 shows as 60 while the record it was made from, still
        // held by resourceInfoList, keeps its amount.
        const auto doubled = std::make_shared<ResourceInfo>(*card->AssociatedData);
        doubled->AddAmount(doubled->Amount);
        card->SetData(doubled, false, true);
    }
    co_await BlinkHighlight(HighlightImage);
    // Only the collect button returns, so a chest is boosted once at most.
    ShowCollectButton();
}

void UIChestOpenPanel::OnCollect() {
    using Card = Ref<UIResourceViewBase>;
    // Must come before Hide, which may start Present: that waits on landingCards and needs
    // allRewardCardList empty for the next chest.
    landingCards = std::exchange(allRewardCardList, {});
    UILobbyManager::Instance->MoveRewardCards(
        {landingCards.begin(), landingCards.end()},
        {.initialDelay = 0.12f,
         .targetScale = 0.65f,
         .OnStepStart = {this, [](Card card) { card->PlayTrailParticle(); }},
         .OnStepComplete = {this, [](Card card) { card->PlayCollectParticle(); }}});
    Hide();
    // Raised for each chest collected, whereas OnHidePanel comes only when the queue has run out.
    OnCollectEvent.Raise();
}

void UIChestOpenPanel::Hide() {
    // With two chests queued, the first collect leaves one and presents it; the second leaves none
    // and brings the lobby back. The queue must not be empty here.
    openings.erase(openings.begin());
    if (IsShown()) {
        StartRoutine(Present());
        return;
    }
    ToggleUI(false);
    ShowLobby(true);
    OnHidePanel.Raise();
}

}  // namespace duskline
