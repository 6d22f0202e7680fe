/*
 * Runs one place in the chest row, from receiving a chest through its countdown to opening it. The
 * chest's index and the running and ready flags are kept in Preferences under keys built from
 * slotID, while AssignedChestData tells whether the slot is filled. Init sets the id, connects the
 * timer, the store and the chest-open screen, then loads the stored chest. A tap opens a ready
 * chest or shows the info panel, which can start the timer or open the chest early. OpenChest
 * clears the stored state and then reports the free slot.
 */
#include "economy/chest_screens/chest_slot.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/chest_info_panel.h"
#include "economy/chest_screens/pending_chest_panel.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chest_screens/ui_chest_slot_manager.h"
#include "economy/chests/chest_system.h"
#include "economy/resources/resource_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/number_text.h"
#include "toolkit/foundations/utility.h"
#include "toolkit/time/system_timer.h"

namespace duskline {

int OpenNowPrice(int fullPrice, int remainingSeconds, int totalSeconds) {
    // With a full price of 100 and 1800 of 3600 seconds left, the map gives 50.5, which is rounded
    // up to 51.
    return static_cast<int>(std::ceil(Utility::Map(
        static_cast<float>(remainingSeconds), 0, static_cast<float>(totalSeconds), 1, static_cast<float>(fullPrice))));
}

REGISTER_COMPONENT(ChestSlot);

void ChestSlot::Describe(Fields& fields) {
    fields.Required("Timer", Timer);
    fields.Required("button", button);
    fields.Required("ChestAvailabilityIndicator", ChestAvailabilityIndicator);
    fields.Required("ChestUnavailabilityInidcator", ChestUnavailabilityInidcator);
    fields.Required("ChestRenderer", ChestRenderer);
    fields.Required("TimerText", TimerText);
    fields.Required("TimerTextHolder", TimerTextHolder);
    fields.Required("OpenChestIndicator", OpenChestIndicator);
    fields.Required("InstantOpeningInfoHolder", InstantOpeningInfoHolder);
    fields.Required("InstantOpeningCostText", InstantOpeningCostText);
    fields.Required("ClockIcon", ClockIcon);
    fields.Required("StartText", StartText);
    fields.Required("ChestIconPos", ChestIconPos);
    fields.Required("uiShiny", uiShiny);
    fields.Required("AvailableAlert", AvailableAlert);
}

std::string ChestSlot::ChestDataSaveKey() const {
    // The id is written twice, so slot 2 uses ChestData_SlotID_22; another format would no longer
    // find chests already stored.
    return Format("ChestData_SlotID_{}{}", slotID, slotID);
}

std::string ChestSlot::TimerRunningKey() const {
    return Format("ChestSlot_SlotID_{}_timerRunning", slotID);
}

std::string ChestSlot::ChestUnlockStatusKey() const {
    return Format("ChestData_SlotID_{}_isChestReadyToOpen", slotID);
}

bool ChestSlot::isChestReadyToOpen() const {
    return Preferences::GetInt(ChestUnlockStatusKey(), 0) == 1;
}

bool ChestSlot::isTimerRunning() const {
    return Preferences::GetInt(TimerRunningKey(), 0) == 1;
}

void ChestSlot::Init(Ref<UIChestSlotManager> slotManager, int id) {
    // Running twice would subscribe the handlers twice.
    if (uiChestSlotManager) return;
    uiChestSlotManager = slotManager;
    slotID = id;
    button->SetOnClick(this, &ChestSlot::OnClickSlot);
    Timer->SetSaveKey(Format("ChestSlot_SlotID_{}_timer", slotID));
    Timer->OnTimerTick.Subscribe(this, &ChestSlot::OnTimerTick);
    Timer->OnTimeFinished.Subscribe(this, &ChestSlot::OnTimerFinished);
    GameManager::Instance->resourceManager->OnResourceAmountChangeEvent.Subscribe(
        this, [this](const ResourceInfoPtr&) { CheckIfChestCanBeOpenedWithGold(); });
    UILobbyManager::Instance->uIChestOpenPanel->OnHidePanel.Subscribe(this, [this] {
        // The flag is cleared as it is read, so closing the screen again later does not repeat the
        // jump.
        if (std::exchange(jumpsAfterOpening, false)) MakeChestIconJump();
    });
    // Comes last, because a stored countdown may start here and needs the save key and the timer
    // handlers.
    LoadChestData();
}

void ChestSlot::LoadChestData() {
    SetLook(Look::Empty);
    const int index = Preferences::GetInt(ChestDataSaveKey(), chest_index::none);
    const Asset<ChestData> chest = GameManager::Instance->chestSystem->GetChestData(index);
    if (!chest) return;
    SetupChestData(chest, false, false);
    // SetupChestData shows a chest with an unlock time as idle; the stored flags now bring back
    // its real state.
    if (isChestReadyToOpen()) {
        ShowTapToOpen();
    } else if (isTimerRunning()) {
        StartChestUnlocking();
    }
}

void ChestSlot::SetupChestData(Asset<ChestData> chestData, bool isNewChest, bool isThisPendingChestData) {
    AssignedChestData = chestData;
    ChestRenderer->SetSprite(chestData->m_ChestBoxSprite);
    chestData->GetUnlockTimeInSeconds() == 0 ? ShowTapToOpen() : ShowUnlockingTime();
    Preferences::SetInt(ChestDataSaveKey(), chestData->ChestIndex);
    if (isNewChest) {
        GameManager::Instance->chestSystem->ClearClaimedChest();
        uiChestSlotManager->UpdateChestStatus();
        // A pending chest waits for the chest-open screen to close, when the handler from Init
        // starts the jump.
        jumpsAfterOpening = isThisPendingChestData;
        if (!jumpsAfterOpening) MakeChestIconJump();
    }
    CheckIfChestCanBeOpenedWithGold();
}

void ChestSlot::SetLook(Look look) {
    // Each part is set for each look, so nothing of the previous look remains.
    ChestAvailabilityIndicator->SetActive(look != Look::Empty);
    ChestUnavailabilityInidcator->SetActive(look == Look::Empty);
    TimerTextHolder->SetActive(look == Look::Idle || look == Look::Unlocking);
    StartText->SetActive(look == Look::Idle);
    ClockIcon->SetActive(look == Look::Unlocking);
    TimerText->SetActive(look == Look::Unlocking);
    InstantOpeningInfoHolder->SetActive(look == Look::PriceOnly);
    OpenChestIndicator->SetActive(look == Look::Ready);
}

void ChestSlot::ShowUnlockingTime() {
    StartText->SetText("START " + SecondsToTimeString(AssignedChestData->GetUnlockTimeInSeconds()));
    SetLook(Look::Idle);
}

void ChestSlot::ShowInstantUnlockingCost() {
    // A chest without unlock time is ready at once and keeps its ready look.
    if (isEmpty() || AssignedChestData->GetUnlockTimeInSeconds() == 0) return;
    InstantOpeningCostText->SetText(std::to_string(AssignedChestData->m_ResourceAmountToOpenInstantly));
    SetLook(Look::PriceOnly);
}

void ChestSlot::ShowTapToOpen() {
    SetLook(Look::Ready);
    uiShiny->SetEnabled(true);
    AvailableAlert->ShowAlertForced();
    // The two flags are written together, so that a ready chest is not also stored as running.
    Preferences::SetInt(ChestUnlockStatusKey(), 1);
    Preferences::SetInt(TimerRunningKey(), 0);
}

void ChestSlot::StartChestUnlocking() {
    SetLook(Look::Unlocking);
    // Stored before the timer starts: if it finishes within StartTimer, OnTimerFinished sets the
    // flag back to 0, and a later write would undo that.
    Preferences::SetInt(TimerRunningKey(), 1);
    Timer->SetTimeOnly(AssignedChestData->GetUnlockTimeInSeconds());
    Timer->StartTimer();
    uiChestSlotManager->UpdateChestStatus();
    // The timer may already have finished above; the check would then hide the alert that
    // ShowTapToOpen has just shown.
    if (isTimerRunning()) CheckIfChestCanBeOpenedWithGold();
}

void ChestSlot::OnTimerTick(int seconds, const std::string& time) {
    TimerText->SetText(time);
    OnTimerTickEvent.Raise(seconds, time);
}

void ChestSlot::OnTimerFinished() {
    OnTimerFinishedEvent.Raise();
    ShowTapToOpen();
    uiChestSlotManager->UpdateChestStatus();
}

void ChestSlot::OnClickSlot() {
    if (isEmpty()) return;
    if (isChestReadyToOpen()) return OpenChest();
    uiChestSlotManager->chestInfoPanel->ShowPanel(AssignedChestData, this);
}

void ChestSlot::OpenChest() {
    if (isEmpty()) return;
    // Emptied first, so a repeated call returns early; the rest works with the local copy.
    const Asset<ChestData> chest = std::exchange(AssignedChestData, {});
    SetLook(Look::Empty);
    AvailableAlert->HideAlertForced();
    Preferences::SetInt(ChestUnlockStatusKey(), 0);
    Preferences::SetInt(TimerRunningKey(), 0);
    Timer->ForceCancelTimer();
    Preferences::Delete(ChestDataSaveKey());
    uiChestSlotManager->OpenChest(chest);
    StudioHelper::AnalyticsChestOpenFree(std::string(EnumName(chest->m_ChestBoxType)),
                                         LevelProgressionManager::LevelNumber());
    // Comes last, since this may put a new chest in the slot, which the clearing above would
    // otherwise wipe.
    uiChestSlotManager->OnGetAnySlotEmpty(this);
}

int ChestSlot::GetResourceAmountToOpenInstantly() const {
    if (isEmpty()) return 0;
    const int total = AssignedChestData->GetUnlockTimeInSeconds();
    // A countdown not yet started counts as having all its time left, which gives the full price.
    const int remaining = isTimerRunning() ? Timer->GetRemainingTime() : total;
    return OpenNowPrice(AssignedChestData->m_ResourceAmountToOpenInstantly, remaining, total);
}

bool ChestSlot::CanAffordToOpen() const {
    return !isEmpty() && GameManager::Instance->resourceManager->IsAmountAvailable(
                             AssignedChestData->m_ResourceTypeToOpenInstantly, GetResourceAmountToOpenInstantly());
}

void ChestSlot::CheckIfChestCanBeOpenedWithGold() {
    if (isEmpty() || isChestReadyToOpen()) return AvailableAlert->HideAlertForced();
    uiShiny->SetEnabled(CanAffordToOpen());
    AvailableAlert->SetAlertForced(CanAffordToOpen());
}

void ChestSlot::MakeChestIconJump() {
    const UIChestSlotManager& row = *uiChestSlotManager;
    const Ref<Transform> icon = ChestRenderer->GetTransform();
    // The height follows the size on screen: a power of 2 at a world scale of 0.5 gives 100.
    const float height = row.ChestIconJumpPower * 100 * ChestIconPos->WorldScale().y;
    KillTweens(icon);
    icon->SetPosition(row.pendingChestPanel->ChestRenderer->GetTransform()->Position());
    icon->SetLocalScale(2);
    const Tween jump = Tweens().Jump(icon, ChestIconPos->Position(), height, 1, row.ChestIconJumpDuration);
    // The tag lets KillTweens(icon) stop the whole sequence. The anchor's position is read again
    // after the jump, in case it moved meanwhile.
    Tweens()
        .Sequence()
        .Tag(icon)
        .Append(Tweens().Scale(icon, 1, 0.1f))
        .Append(jump.WithEase(row.ChestIconJumpEase))
        .Call([this, icon] { icon->SetPosition(ChestIconPos->Position()); })
        .Append(Tweens().Scale(icon, 1.25f, 0.2f).WithEase(Ease::Linear))
        .Append(Tweens().Scale(icon, 1, 0.2f).WithEase(Ease::Linear));
}

}  // namespace duskline
