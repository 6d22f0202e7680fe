#pragma once

#include "economy/chests/chest_data.h"

namespace duskline {

class AlertTracker;
class SystemTimer;
class UIChestSlotManager;
class UiButton;
class UiImage;
class UiShine;
class UiText;

/// Falls from the full price to 1 as the seconds run out.
int OpenNowPrice(int fullPrice, int remainingSeconds, int totalSeconds);

/// One place in the chest row. Its chest and its countdown survive a restart.
class ChestSlot final : public Component {
public:
    Ref<SystemTimer> Timer;
    Ref<UiButton> button;
    /// Empty for an empty slot.
    Asset<ChestData> AssignedChestData;
    /// The seconds left, and their text.
    Event<int, std::string> OnTimerTickEvent;
    Event<> OnTimerFinishedEvent;

    /// Loads what is stored for that position in the row. Later calls do nothing.
    void Init(Ref<UIChestSlotManager> slotManager, int id);
    /// A chest that was pending jumps in only once the chest-open screen has closed.
    void SetupChestData(Asset<ChestData> chestData, bool isNewChest, bool isThisPendingChestData);
    /// Starts the countdown, or resumes the stored one.
    void StartChestUnlocking();
    /// Empties the slot and opens its chest. The caller pays.
    void OpenChest();
    int GetResourceAmountToOpenInstantly() const;
    bool CanAffordToOpen() const;
    void ShowUnlockingTime();
    void ShowInstantUnlockingCost();

    bool isEmpty() const { return !AssignedChestData; }
    bool isChestReadyToOpen() const;
    bool isTimerRunning() const;

private:
    enum class Look { Empty, Idle, PriceOnly, Unlocking, Ready };

    void Describe(Fields& fields) override;
    std::string ChestDataSaveKey() const;
    std::string TimerRunningKey() const;
    std::string ChestUnlockStatusKey() const;
    void LoadChestData();
    void SetLook(Look look);
    void ShowTapToOpen();
    void CheckIfChestCanBeOpenedWithGold();
    void OnClickSlot();
    void OnTimerTick(int seconds, const std::string& time);
    void OnTimerFinished();
    void MakeChestIconJump();

    Ref<SceneObject> ChestAvailabilityIndicator;
    Ref<SceneObject> ChestUnavailabilityInidcator;
    Ref<UiImage> ChestRenderer;
    Ref<UiText> TimerText;
    Ref<SceneObject> TimerTextHolder;
    Ref<SceneObject> OpenChestIndicator;
    Ref<SceneObject> InstantOpeningInfoHolder;
    Ref<UiText> InstantOpeningCostText;
    Ref<SceneObject> ClockIcon;
    Ref<UiText> StartText;
    Ref<Transform> ChestIconPos;
    Ref<UiShine> uiShiny;
    Ref<AlertTracker> AvailableAlert;

    Ref<UIChestSlotManager> uiChestSlotManager;
    int slotID = 0;
    bool jumpsAfterOpening = false;
};

}  // namespace duskline
