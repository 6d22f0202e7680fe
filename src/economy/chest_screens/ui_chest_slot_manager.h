#pragma once

#include "economy/chests/chest_data.h"

namespace duskline {

class ChestInfoPanel;
class ChestSlot;
class PendingChestPanel;
class UiGroup;
class UiText;

/// The lobby's row of chest slots, of which one unlocks at a time.
class UIChestSlotManager final : public Component {
public:
    /// In display order.
    std::vector<Ref<ChestSlot>> ChestSlots;
    Ref<ChestInfoPanel> chestInfoPanel;
    Ref<PendingChestPanel> pendingChestPanel;
    /// The jump of a new chest into its slot; the power is in hundreds of canvas units.
    float ChestIconJumpPower = 2;
    float ChestIconJumpDuration = 0.4f;
    Ease ChestIconJumpEase = Ease::InOutFlash;

    /// Opens the claimed chest if it takes no time, else places it, or offers it when the slots are full.
    void CheckForNewChestBox();
    void PlaceNewChest(int chestIndex);
    /// Rolls, grants and shows it.
    void OpenChest(Asset<ChestData> chestData);
    /// Moves a chest that was waiting for room into that slot.
    void OnGetAnySlotEmpty(Ref<ChestSlot> chestSlot);
    Ref<ChestSlot> GetEmptyChestSlot() const;
    /// Waiting chests show their price while a timer runs, and their unlock time while none does.
    void UpdateChestStatus();
    bool isAnyChestSlotTimerRunning() const;
    bool isAnyChestReadyToOpen() const;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void ShowRowOrPrompt();

    Ref<UiGroup> canvasGroup;
    Ref<UiText> tapToPlayText;
};

}  // namespace duskline
