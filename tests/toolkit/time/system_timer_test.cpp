/*
 * Runs countdowns against a wall clock that the tests move by hand. The end time is stored as text
 * under the timer's save name, so a countdown goes on across a relaunch, while hidden and while
 * the app is suspended. Starting a timer picks up a stored end instead of a full new span. Setting
 * the clock and letting frames pass are separate steps, which shows when the timer notices a
 * change.
 */
#include "toolkit/time/system_timer.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using namespace std::chrono_literals;

class SystemTimerTest : public EngineTest {
protected:
    // Subscribes before starting, because a timer whose end has already passed can finish inside
    // StartTimer. The stored end must be gone by the time listeners hear of it, so that they can
    // start a new countdown.
    void StartHourTimer() {
        timer = Spawn<SystemTimer>("SystemTimer: {saveFileName: end, seconds: 3600}");
        timer->OnTimeFinished.Subscribe(timer, [this] {
            EXPECT_FALSE(Preferences::Has("end"));
            ++finishes;
        });
        timer->StartTimer();
    }

    Ref<SystemTimer> timer;
    // Belongs to the fixture, so it keeps counting across a relaunch.
    int finishes = 0;
};

TEST_F(SystemTimerTest, ResumesAfterARestartAndFinishesWhileClosed) {
    now = *ParseDateTime("07/14/2030 17:05:09");
    StartHourTimer();
    EXPECT_EQ(Preferences::GetString("end"), "07/14/2030 18:05:09");

    Relaunch();
    now += 20min;
    StartHourTimer();
    EXPECT_NEAR(timer->GetRemainingTime(), 2400, 1);

    Relaunch();
    // 20 and 41 minutes make 61, one past the hour.
    now += 41min;
    StartHourTimer();
    RunFor(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SystemTimerTest, CatchesUpWithTimeSpentHiddenOrSuspended) {
    StartHourTimer();
    timer->SetActive(false);
    now += 10min;
    timer->SetActive(true);
    EXPECT_NEAR(timer->GetRemainingTime(), 3000, 1);

    runtime->Suspend();
    now += 1h;
    runtime->Resume();
    Frames(2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SystemTimerTest, ACountdownOnShowFollowsTheClockAsSoonAsItIsSet) {
    StartHourTimer();
    RunFor(1);
    now += 50min;
    Frames();
    // 3600 - 1 - 3000 leaves 599.
    EXPECT_NEAR(timer->GetRemainingTime(), 599, 1);
    now += 10min;
    Frames(2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SystemTimerTest, AClockSetBackLengthensIt) {
    StartHourTimer();
    // Leaves 2 seconds; a clock set back by a minute makes that 62, and 3 seconds of running bring
    // it to 59. Game time stands still meanwhile, so it cannot be what drives the countdown.
    timer->DecreaseTime(3598);
    now -= 1min;
    Time::SetScale(0);
    RunFor(3);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(timer->GetRemainingTime(), 59, 1);
}

TEST_F(SystemTimerTest, DecreasingPastTheEndFinishesOnceAndThenDoesNothing) {
    StartHourTimer();
    int usedUp = 0;
    const Callback<> count{timer, [&] { ++usedUp; }};
    timer->DecreaseTime(5000, count);
    Frames();
    // Nothing is left to use up, so neither the callback nor the finish may come a second time.
    timer->DecreaseTime(5000, count);
    Frames();
    EXPECT_EQ(usedUp, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Preferences::Has("end"));
}

TEST_F(SystemTimerTest, ADayLongCountdownStartedOnTheLastDayOf9999RunsItsDay) {
    // The end falls on the first day of the year 10000, which no longer fits four digits. The
    // relaunch below makes the timer read that end back.
    now = *ParseDateTime("12/31/9999 12:00:00");
    const auto startDay = [this] {
        timer = Spawn<SystemTimer>("SystemTimer: {saveFileName: end, seconds: 86400}");
        timer->OnTimeFinished.Subscribe(timer, [this] { ++finishes; });
        timer->StartTimer();
    };
    startDay();
    RunFor(1);
    EXPECT_TRUE(timer->IsTimerRunning());
    Relaunch();
    now += 23h;
    startDay();
    RunFor(1);
    EXPECT_EQ(finishes, 0);
    EXPECT_NEAR(timer->GetRemainingTime(), 3600, 2);
}

// An owner that starts the next countdown when one ends, and then asks again, as the daily bonus does.
TEST_F(SystemTimerTest, ACountdownThatEndsIsNotRestartedAndEndedAgainInTheSameFrame) {
    timer = Spawn<SystemTimer>("SystemTimer: {saveFileName: end, seconds: 0}");
    timer->OnTimeFinished.Subscribe(timer, [this] {
        ++finishes;
        timer->StartTimer();
        if (!timer->IsTimerRunning()) timer->StartTimer();
    });
    timer->StartTimer();
    Frames(3);
    EXPECT_GE(finishes, 1);
    // A restart that finished at once inside its own callback would recurse without end; three
    // frames allow three finishes at most.
    EXPECT_LE(finishes, 3);
}

TEST_F(SystemTimerTest, AnUnreadableEndCountsAsReached) {
    Preferences::SetString("end", "31/31/soon");
    StartHourTimer();
    // No frame has run since the start, so StartTimer itself reported the end.
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace duskline
