/*
 * Checks tweens by running the clock and reading a body's position, its scale and a string of
 * letters. Note makes a callback that appends its letter, so the string shows which callbacks ran
 * and in what order. The tweens are made through one TweenMaker with a shared owner, and mostly
 * move the body along x.
 */
#include "support/engine_test.h"

namespace duskline {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween::Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return body->Position().x; }
    // Linear, so that positions partway can be worked out by plain proportion.
    Tween MoveTo(float x, float seconds) { return tweens.MoveAxis(body, 0, x, seconds).WithEase(Ease::Linear); }

    Owner owner;
    TweenMaker tweens{&owner};
    Ref<Transform> body = Spawn<Transform>("name: Body");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartValueWhenItsDelayEndsAndEasesOutByDefault) {
    tweens.MoveAxis(body, 0, 12, 1).Delay(1).OnStart(Note('s')).OnComplete(Note('c'));
    RunFor(0.5f);
    body->SetPosition({4, 0, 0});
    EXPECT_EQ(notes, "");
    RunFor(1);
    // The move began at 4, where the body stood when the delay ended. Halfway in time the default
    // ease is at 0.75, so 4 + 8 * 0.75 = 10.
    EXPECT_NEAR(X(), 10, 1e-3f);
    RunFor(0.5f);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, EveryEaseGoesFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_EQ(Eased(ease, 0), 0) << EnumName(ease);
        // Taken just short of the end, so a curve that only jumps to 1 at the very end would fail.
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << EnumName(ease);
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, LoopsRestartReturnOrAccumulate) {
    // A quarter into the second loop from 0 to 4, restarting gives 1, returning 4 - 1 = 3 and
    // accumulating 4 + 1 = 5.
    for (const auto& [kind, expected] :
         {std::pair(Loop::Restart, 1.0f), {Loop::Yoyo, 3.0f}, {Loop::Incremental, 5.0f}}) {
        body->SetPosition({});
        const Tween tween = MoveTo(4, 1).LoopForever(kind);
        RunFor(1.25f);
        EXPECT_NEAR(X(), expected, 1e-3f);
        // An endless tween would go on moving the body during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, KillingDropsTheCompletionAndCompletingRunsItOnce) {
    const Tween killed = MoveTo(1, 1).OnComplete(Note('k'));
    const Tween completed = MoveTo(2, 1).Delay(5).OnComplete(Note('c'));
    killed.Kill();
    // Completing a killed, an already completed or an empty tween does nothing.
    for (const Tween& tween : {killed, completed, completed, Tween()}) tween.Complete();
    EXPECT_EQ(X(), 2);
    // Goes past the 5 + 1 seconds that the completed tween would have taken.
    RunFor(7);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, CompleteAllFromACallbackSkipsTheRunningTheEndlessAndTheNew) {
    const Tween endless = tweens.Every(10, Note('e'));
    // The sequence calls CompleteAllTweens from within itself at 0.1 seconds. It is not completed
    // by that: 'r' follows, and 'R' only after its own wait, at 1.1.
    tweens.Sequence().Wait(0.1f).Call([] { CompleteAllTweens(); }).Call(Note('r')).Wait(1).Call(Note('R'));
    MoveTo(5, 10).OnComplete([this] {
        notes += 'c';
        // Made while the others are being completed, this call still waits its half second.
        tweens.DelayedCall(0.5f, Note('n'));
    });
    RunFor(0.2f);
    EXPECT_EQ(notes, "cr");
    EXPECT_EQ(X(), 5);
    RunFor(1);
    EXPECT_EQ(notes, "crnR");
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ASequenceChainsItsStepsAndCanBeRestarted) {
    const Tween sequence = tweens.Sequence()
                               .Append(MoveTo(2, 1))
                               .Join(tweens.Scale(body, 3, 2))
                               .Call(Note('a'))
                               .Append(MoveTo(0, 1))
                               .KeepAlive();
    RunFor(2.5f);
    // The joined scaling makes the first step 2 seconds long, so the move back is half done at
    // 2.5.
    EXPECT_NEAR(X(), 1, 1e-3f);
    RunFor(1);
    EXPECT_TRUE(sequence.IsComplete());
    sequence.Restart();
    EXPECT_EQ(body->LocalScale(), Vec3(1));
    RunFor(0.5f);
    EXPECT_NEAR(X(), 1, 1e-3f);
    sequence.Complete();
    // One 'a' comes from each run, the second by way of Complete.
    EXPECT_EQ(notes, "aa");
}

TEST_F(TweenTest, ADelayedSequenceRepeatsItsDelayInEveryLoop) {
    tweens.Sequence().Call(Note('x')).Delay(1).LoopForever();
    RunFor(0.9f);
    EXPECT_EQ(notes, "");
    RunFor(2.2f);
    // The calls fall at 1, 2 and 3 seconds, and 3.1 have passed.
    EXPECT_EQ(notes, "xxx");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePaused) {
    Time::SetScale(0);
    tweens.DelayedCall(0.1f, Note('s'));
    tweens.DelayedCall(0.1f, Note('u')).Unscaled();
    RunFor(1);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, OverlappingPunchesEndWhereTheFirstBegan) {
    for (int i = 0; i < 5; ++i) {
        tweens.PunchScale(body, 0.5f, 0.3f);
        // Three frames are 0.05 seconds, so each new punch of 0.3 begins while the earlier ones
        // still hold the scale off 1.
        Frames(3);
    }
    EXPECT_NE(body->LocalScale(), Vec3(1));
    RunFor(1);
    EXPECT_EQ(body->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASpeedBasedTweenTakesAsLongAsItsWayAndEndsWithItsTarget) {
    tweens.Follow(body, {{3, 0, 0}, {3, 0, 3}}, 2, PathShape::Straight)
        .SpeedBased()
        .WithEase(Ease::Linear)
        .OnComplete(Note('c'));
    RunFor(2);
    // At speed 2, two seconds cover 4 of the path's 6 units: 3 along x and 1 along z.
    EXPECT_LT(Distance(body->Position(), {3, 0, 1}), 1e-3f);
    body->DestroyObject();
    RunFor(2);
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace duskline
