#pragma once

#include "engine/engine.h"

namespace duskline {

class UiText;

/// A countdown on the device clock that survives a restart: it stores the moment at which it ends.
class SystemTimer final : public Component {
public:
    /// The stored end is gone by then, so a handler can start the next countdown.
    Event<> OnTimeFinished;
    /// Carries the end that was stored.
    Event<std::string> OnSetDateTime;
    Event<> OnForceCancel;
    /// Every frame while it counts: the seconds left, rounded up, and their text.
    Event<int, std::string> OnTimerTick;

    void SetSaveKey(std::string saveKey) { saveFileName = std::move(saveKey); }
    /// The length of the next new countdown.
    void SetTimeOnly(int duration) { seconds = duration; }

    /// Resumes the stored countdown, which may finish at once, or starts a new one.
    void StartTimer();
    /// Moves the stored end earlier, if there is one. The callback runs when that uses up the time.
    void DecreaseTime(int by, Callback<> endcallback = {});
    void ForceCancelTimer();

    /// Whether an end is stored, and still ahead.
    bool IsTimerRunning() const;
    /// In seconds, rounded up.
    int GetRemainingTime() const;
    /// The stored end as text; empty when there is none.
    std::string NextUnlockTime() const { return Preferences::GetString(saveFileName); }
    void SetNextUnlockTime(const std::string& text) { Preferences::SetString(saveFileName, text); }

    /// "1H 2M 5S".
    static std::string SecondsToTimeString(int seconds);
    void SetTimerText(const std::string& text);

    std::string saveFileName;
    int seconds = 0;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override { Resync(); }
    void OnSuspend(bool suspended) override;
    void OnUpdate() override;

    /// By the clock; 0 when the stored end is past, missing or unreadable.
    int SecondsUntilEnd() const;
    void StoreEnd(int secondsFromNow);
    void CheckTime();
    void Resync();
    void ResyncIfTheClockMoved();
    void ShowClockState();

    std::vector<Ref<SceneObject>> All_OK_Stuff_To_Enable;
    std::vector<Ref<SceneObject>> All_NOT_OK_Stuff_To_Enable;
    Ref<UiText> timerText;
    double timeDifference = 60;
    bool startCountDown = false;
    std::int64_t finishedOnFrame = -1;
};

}  // namespace duskline
