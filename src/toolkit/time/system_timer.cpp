#include "toolkit/time/system_timer.h"

#include "engine/ui/ui_text.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {

REGISTER_COMPONENT(SystemTimer);

namespace {

auto NowToTheSecond() {
    return std::chrono::floor<std::chrono::seconds>(DeviceClock::Now());
}

}  // namespace

void SystemTimer::Describe(Fields& fields) {
    fields.Optional("saveFileName", saveFileName);
    fields.Optional("seconds", seconds);
    fields.Optional("timerText", timerText);
    fields.Optional("All_OK_Stuff_To_Enable", All_OK_Stuff_To_Enable);
    fields.Optional("All_NOT_OK_Stuff_To_Enable", All_NOT_OK_Stuff_To_Enable);
}

void SystemTimer::StartTimer() {
    if (Preferences::Has(saveFileName)) return CheckTime();
    StoreEnd(seconds);
    startCountDown = true;
    OnSetDateTime.Raise(NextUnlockTime());
    ShowClockState();
}

void SystemTimer::DecreaseTime(int by, Callback<> endcallback) {
    if (!Preferences::Has(saveFileName)) return;
    const int left = std::max(SecondsUntilEnd() - by, 0);
    StoreEnd(left);
    if (left == 0) endcallback();
    Log::Info("Decrease");
}

void SystemTimer::ForceCancelTimer() {
    Preferences::Delete(saveFileName);
    startCountDown = false;
    OnForceCancel.Raise();
}

bool SystemTimer::IsTimerRunning() const {
    return SecondsUntilEnd() > 0;
}

int SystemTimer::GetRemainingTime() const {
    return static_cast<int>(std::ceil(timeDifference));
}

std::string SystemTimer::SecondsToTimeString(int seconds) {
    return SecondsToFullTimeString(seconds);
}

void SystemTimer::SetTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void SystemTimer::OnSuspend(bool suspended) {
    if (!suspended) Resync();
}

void SystemTimer::OnUpdate() {
    if (!startCountDown) return;
    ResyncIfTheClockMoved();
    if (timeDifference > 0) {
        timeDifference = std::max(timeDifference - Time::RealDelta(), 0.0);
    } else {
        CheckTime();
    }
    if (!startCountDown) return;
    const std::string text = duskline::SecondsToTimeString(GetRemainingTime());
    OnTimerTick.Raise(GetRemainingTime(), text);
    SetTimerText(text);
}

int SystemTimer::SecondsUntilEnd() const {
    const std::optional<DateTime> end = ParseDateTime(NextUnlockTime());
    if (!end) return 0;
    const std::int64_t left = std::chrono::duration_cast<std::chrono::seconds>(*end - NowToTheSecond()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void SystemTimer::StoreEnd(int secondsFromNow) {
    SetNextUnlockTime(FormatDateTime(NowToTheSecond() + std::chrono::seconds(secondsFromNow)));
    timeDifference = secondsFromNow;
}

void SystemTimer::CheckTime() {
    ShowClockState();
    timeDifference = SecondsUntilEnd();
    startCountDown = timeDifference > 0;
    if (startCountDown) return;
    // An owner may start the next countdown from the end of this one and check it at once: it ends again on the
    // next frame at the earliest, never round and round within this one.
    if (finishedOnFrame == Time::Frame()) {
        startCountDown = true;
        return;
    }
    finishedOnFrame = Time::Frame();
    SetTimerText("Done");
    Preferences::Delete(saveFileName);
    OnTimeFinished.Raise();
}

void SystemTimer::Resync() {
    if (startCountDown) timeDifference = SecondsUntilEnd();
}

// The frames keep the countdown smooth, but the device clock is its measure: when the two part by more than the
// clock's whole seconds can explain, the clock was set, and the countdown follows it at once.
void SystemTimer::ResyncIfTheClockMoved() {
    constexpr double clockSlackSeconds = 2;
    if (!Preferences::Has(saveFileName)) return;
    const int byClock = SecondsUntilEnd();
    if (std::abs(byClock - timeDifference) > clockSlackSeconds) timeDifference = byClock;
}

void SystemTimer::ShowClockState() {
    for (const Ref<SceneObject>& object : All_OK_Stuff_To_Enable) object->SetActive(true);
    for (const Ref<SceneObject>& object : All_NOT_OK_Stuff_To_Enable) object->SetActive(false);
}

}  // namespace duskline
