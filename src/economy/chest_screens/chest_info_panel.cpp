/*
 * Offers the choices for a chest that is still locked: start its countdown, shorten it by watching
 * an ad, or pay to open it at once. Init wires the buttons, then ShowPanel binds one slot, fills
 * the texts and listens to that slot's timer events, so that time and price stay current. Closing
 * the panel disables it, which runs ResetAll and drops both the subscriptions and
 * CurrentChestSlot. CurrentChestData is kept, so code that runs after HideWindow can still read
 * it, but needs its own copy of the slot.
 */
#include "economy/chest_screens/chest_info_panel.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/chest_slot.h"
#include "economy/chest_screens/ui_chest_slot_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_resource_spawner.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/number_text.h"
#include "toolkit/time/system_timer.h"

namespace duskline {
namespace {

int MinutesCutByAd() {
    return GameManager::Instance->chestSystem->remoteChestTime.reduceTime;
}

}  // namespace

std::string UnlockTimeText(int seconds) {
    constexpr int hour = 3600;
    // 7200 seconds take the hour form and 5400 the mixed one; the first test keeps 0, which also
    // divides evenly, out of the hour form.
    return seconds >= hour && seconds % hour == 0 ? SecondsToHourString(seconds) : SecondsToTimeString(seconds);
}

REGISTER_COMPONENT(ChestInfoPanel);

void ChestInfoPanel::Describe(Fields& fields) {
    fields.Required("PanelBGButton", PanelBGButton);
    fields.Required("CrossButton", CrossButton);
    fields.Required("body", body);
    fields.Required("ChestName", ChestName);
    fields.Required("contentsText", contentsText);
    fields.Required("chestHolders", chestHolders);
    fields.Required("chestIcons", chestIcons);
    fields.Required("OpenNowButtons", OpenNowButtons);
    fields.Required("OpenNowCostTexts", OpenNowCostTexts);
    fields.Required("TimerPanel", TimerPanel);
    fields.Required("TimerRvButton", TimerRvButton);
    fields.Required("SkipTimeText", SkipTimeText);
    fields.Required("TimerText", TimerText);
    fields.Required("OpenNowShine_NoTimer", OpenNowShine_NoTimer);
    fields.Required("OpenNowShine_WithTimer", OpenNowShine_WithTimer);
    fields.Required("StartTimerShine", StartTimerShine);
    fields.Required("ChestUnlockStartButton", ChestUnlockStartButton);
    fields.Required("ChestUnlockStartText", ChestUnlockStartText);
    fields.Required("AnotherUnlockIsInProcessMsgPanel", AnotherUnlockIsInProcessMsgPanel);
}

void ChestInfoPanel::Init(Ref<UIChestSlotManager> slotManager) {
    uiChestSlotManager = slotManager;
    PanelBGButton->SetOnClick(this, &ChestInfoPanel::HideWindow);
    CrossButton->SetOnClick(this, &ChestInfoPanel::HideWindow);
    ChestUnlockStartButton->SetOnClick(this, &ChestInfoPanel::OnClickStartUnlockChestBoxButton);
    for (const Ref<UiButton>& button : OpenNowButtons) {
        // Each button passes its own transform, so that a refusal toast appears at the one
        // pressed.
        button->SetOnClick(this, [this, button] { OnClickOpenNowButton(button->GetTransform()); });
    }
}

void ChestInfoPanel::ShowPanel(Asset<ChestData> chestData, Ref<ChestSlot> chestSlot) {
    // Drops the subscriptions to a slot shown earlier, should the panel be shown again without
    // closing.
    ResetAll();
    SetActive(true);
    CurrentChestData = chestData;
    CurrentChestSlot = chestSlot;
    ChestName->SetText(chestData->m_ChestName + " CRATE");
    contentsText->SetText(Format("Holds {} rewards", chestData->resourceLimit));
    SkipTimeText->SetText(Format("SKIP <size=60>{}</size> MIN", MinutesCutByAd()));
    for (const Ref<UiImage>& icon : chestIcons) icon->SetSprite(chestData->m_ChestBoxSprite);
    ShowChoices();
    // Fills in time and price at once, without waiting for the first tick; it reads
    // CurrentChestSlot, which must be set by now.
    OnTimerTick(chestSlot->Timer->GetRemainingTime());
    chestSlot->OnTimerTickEvent.Subscribe(this, [this](int seconds, const std::string&) { OnTimerTick(seconds); });
    chestSlot->OnTimerFinishedEvent.Subscribe(this, &ChestInfoPanel::HideWindow);
    TimerRvButton->Init({this, &ChestInfoPanel::ReduceTime}, RewardAdType::ChestOpen);
    for (const Ref<UiButton>& button : OpenNowButtons) RevealPriceButton(button);
    PunchPopup(body);
    UILobbyManager::Instance->ToggleBottomTab(false);
}

void ChestInfoPanel::ShowChoices() {
    const bool isRunning = CurrentChestSlot->isTimerRunning();
    // Three cases follow: no timer runs and the start button shows; this slot's timer runs and the
    // ad button shows; another slot's timer runs and the message shows instead of both.
    const bool canStart = !uiChestSlotManager->isAnyChestSlotTimerRunning();
    chestHolders.at(0)->SetActive(canStart);
    chestHolders.at(1)->SetActive(!canStart);
    OpenNowButtons.at(0)->SetActive(canStart);
    OpenNowButtons.at(1)->SetActive(!canStart);
    TimerPanel->SetActive(isRunning);
    TimerRvButton->SetActive(isRunning);
    AnotherUnlockIsInProcessMsgPanel->SetActive(!canStart && !isRunning);
    ChestUnlockStartButton->SetActive(canStart);
    ChestUnlockStartText->SetText("START " + UnlockTimeText(CurrentChestData->GetUnlockTimeInSeconds()));

    const bool isAffordable = CurrentChestSlot->CanAffordToOpen();
    OpenNowShine_NoTimer->SetEnabled(isAffordable);
    OpenNowShine_WithTimer->SetEnabled(isAffordable);
    // Just one choice is highlighted: paying if the player can afford it, else waiting.
    StartTimerShine->SetEnabled(!isAffordable);
}

void ChestInfoPanel::OnTimerTick(int seconds) {
    TimerText->SetText(SystemTimer::SecondsToTimeString(seconds));
    // The price depends on the seconds left, so it is worked out anew with every tick.
    UpdateOpenNowCostText();
}

void ChestInfoPanel::UpdateOpenNowCostText() {
    const std::string price = std::to_string(CurrentChestSlot->GetResourceAmountToOpenInstantly());
    for (const Ref<UiText>& text : OpenNowCostTexts) text->SetText(price);
}

void ChestInfoPanel::HideWindow() {
    SetActive(false);
    UILobbyManager::Instance->ToggleBottomTab(true);
}

void ChestInfoPanel::ResetAll() {
    // Empties the member first, so a second call finds no slot and does nothing.
    if (const Ref<ChestSlot> slot = std::exchange(CurrentChestSlot, {})) {
        slot->OnTimerTickEvent.UnsubscribeAll(this);
        slot->OnTimerFinishedEvent.UnsubscribeAll(this);
    }
}

void ChestInfoPanel::OnClickOpenNowButton(Ref<Transform> buttonTransform) {
    // HideWindow empties CurrentChestSlot, so the slot is copied for the OpenChest call after it.
    const Ref<ChestSlot> slot = CurrentChestSlot;
    if (!slot->CanAffordToOpen()) return ShowToast(buttonTransform, "NOT ENOUGH GOLD !");
    // Read before OpenChest, which empties the slot and would make the price 0.
    const int price = slot->GetResourceAmountToOpenInstantly();
    GameManager::Instance->resourceManager->SubtractResource(CurrentChestData->m_ResourceTypeToOpenInstantly, price);
    HideWindow();
    slot->OpenChest();
    if (price <= 0) return;
    StudioHelper::AnalyticsChestOpenGold(std::string(EnumName(CurrentChestData->m_ChestBoxType)),
                                         LevelProgressionManager::LevelNumber(), price);
}

void ChestInfoPanel::OnClickStartUnlockChestBoxButton() {
    // Must come before HideWindow, which empties CurrentChestSlot.
    CurrentChestSlot->StartChestUnlocking();
    HideWindow();
    StudioHelper::AnalyticsChestSlotTimerStart(std::string(EnumName(CurrentChestData->m_ChestBoxType)),
                                               LevelProgressionManager::LevelNumber());
}

void ChestInfoPanel::ReduceTime() {
    const Ref<ChestSlot> slot = CurrentChestSlot;
    // The timer may have run out during the ad, which leaves the chest ready.
    if (!slot || !slot->Timer->IsTimerRunning()) return;
    // The slot is captured by value, because HideWindow empties the member before OpenChest runs.
    const auto open = [this, slot] {
        HideWindow();
        slot->OpenChest();
    };
    CompleteTweens(TimerText->GetTransform());
    Tweens().PunchScale(TimerText, Vec3(0.5f, 0.5f, 1), 0.3f, {.vibrato = 1, .elasticity = 0});
    ShowToast(TimerText->GetTransform(), Format("-{} Minutes", MinutesCutByAd()));
    // The timer counts in seconds, so a cut of 30 minutes is passed as 1800.
    slot->Timer->DecreaseTime(MinutesCutByAd() * 60, {this, open});
    StudioHelper::AnalyticsChestTimerReduce(CurrentChestData->m_ChestName, LevelProgressionManager::LevelNumber());
}

}  // namespace duskline
