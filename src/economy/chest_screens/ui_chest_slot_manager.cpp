/*
 * Decides where a claimed chest goes and keeps what the waiting slots show in step with the
 * running timer. ChestSystem holds the claim; CheckForNewChestBox opens the chest, sets it up in a
 * free slot, or leaves it claimed while the pending panel is up. OnGetAnySlotEmpty later picks up
 * that same claim. OnStart initialises the slots and both panels before the first check, which may
 * need them.
 */
#include "economy/chest_screens/ui_chest_slot_manager.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/chest_info_panel.h"
#include "economy/chest_screens/chest_slot.h"
#include "economy/chest_screens/pending_chest_panel.h"
#include "economy/chests/chest_system.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

ChestSystem& Chests() {
    return *GameManager::Instance->chestSystem;
}

}  // namespace

REGISTER_COMPONENT(UIChestSlotManager);

void UIChestSlotManager::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("ChestSlots", ChestSlots);
    fields.Required("tapToPlayText", tapToPlayText);
    fields.Required("chestInfoPanel", chestInfoPanel);
    fields.Required("pendingChestPanel", pendingChestPanel);
    fields.Optional("ChestIconJumpPower", ChestIconJumpPower);
    fields.Optional("ChestIconJumpDuration", ChestIconJumpDuration);
    fields.Optional("ChestIconJumpEase", ChestIconJumpEase);
}

void UIChestSlotManager::OnStart() {
    ShowRowOrPrompt();
    for (int i = 0; i < std::ssize(ChestSlots); ++i) ChestSlots[i]->Init(this, i);
    chestInfoPanel->Init(this);
    pendingChestPanel->Init(this);
    UpdateChestStatus();
    AfterRealTime(0.1f, [this] { CheckForNewChestBox(); });
}

void UIChestSlotManager::ShowRowOrPrompt() {
    const bool isUnlocked = LevelProgressionManager::LevelNumber() >= Chests().chestSlotUnlockLevel;
    canvasGroup->SetAlpha(isUnlocked ? 1 : 0);
    // Transparency alone would leave the row touchable, so input is switched off along with it.
    canvasGroup->SetInteractable(isUnlocked);
    canvasGroup->SetBlocksTouches(isUnlocked);
    tapToPlayText->SetActive(!isUnlocked);
    if (isUnlocked) return;
    Tweens().Scale(tapToPlayText, 1.06f, 1.5f).WithEase(Ease::InOutQuad).LoopForever(Loop::Yoyo);
    RevealText(tapToPlayText, 20, 1);
}

void UIChestSlotManager::CheckForNewChestBox() {
    const Asset<ChestData> chest = Chests().GetNewClaimedChestBox();
    if (!chest) return;
    if (chest->GetUnlockTimeInSeconds() == 0) {
        // The claim is dropped before opening, so that a later check does not find the same chest
        // and open it again.
        Chests().ClearClaimedChest();
        OpenChest(chest);
    } else if (const Ref<ChestSlot> slot = GetEmptyChestSlot()) {
        slot->SetupChestData(chest, true, false);
    } else {
        // The claim is kept here on purpose: OnGetAnySlotEmpty asks for it again when a slot comes
        // free.
        pendingChestPanel->ShowPanel(chest);
    }
}

void UIChestSlotManager::PlaceNewChest(int chestIndex) {
    Chests().GetChestBoxInstantly(chestIndex);
    CheckForNewChestBox();
}

void UIChestSlotManager::OpenChest(Asset<ChestData> chestData) {
    Chests().OpenChestBox(std::move(chestData));
    UpdateChestStatus();
}

void UIChestSlotManager::OnGetAnySlotEmpty(Ref<ChestSlot> chestSlot) {
    const Asset<ChestData> chest = Chests().GetNewClaimedChestBox();
    // A slot may come free with no chest waiting; then it simply stays empty.
    if (!chest) return;
    pendingChestPanel->HidePanel(true);
    chestSlot->SetupChestData(chest, true, true);
}

Ref<ChestSlot> UIChestSlotManager::GetEmptyChestSlot() const {
    // Takes the first free slot in display order, and yields null when all are full.
    const auto slot = std::ranges::find_if(ChestSlots, [](const auto& each) { return each->isEmpty(); });
    return slot != ChestSlots.end() ? *slot : nullptr;
}

void UIChestSlotManager::UpdateChestStatus() {
    const bool isBusy = isAnyChestSlotTimerRunning();
    for (const Ref<ChestSlot>& slot : ChestSlots) {
        // Slots that are empty, ready or counting down keep their own display; only chests not yet
        // started are switched.
        if (slot->isEmpty() || slot->isChestReadyToOpen() || slot->isTimerRunning()) continue;
        isBusy ? slot->ShowInstantUnlockingCost() : slot->ShowUnlockingTime();
    }
}

bool UIChestSlotManager::isAnyChestSlotTimerRunning() const {
    // Emptiness is tested first, so an empty slot is never asked about its timer.
    return std::ranges::any_of(ChestSlots, [](const auto& slot) { return !slot->isEmpty() && slot->isTimerRunning(); });
}

bool UIChestSlotManager::isAnyChestReadyToOpen() const {
    return std::ranges::any_of(ChestSlots,
                               [](const auto& slot) { return !slot->isEmpty() && slot->isChestReadyToOpen(); });
}

}  // namespace duskline
