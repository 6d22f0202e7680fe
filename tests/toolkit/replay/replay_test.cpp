/*
 * Records the path of a transform, turns it into text and back, ranks runs and plays one on a
 * ghost. The text tests work on a recording directly with hand-set times. The later ones go
 * through the system that keeps the best and last runs, and through the component that replays
 * them in simulated time.
 */
#include "support/engine_test.h"
#include "toolkit/replay/new_ghost.h"

namespace duskline {
namespace {

class ReplayTest : public EngineTest {
protected:
    const Ref<Transform> runner = SceneObject::Create("Runner")->GetTransform();
};

TEST_F(ReplayTest, TextKeepsOnlyTheEndsOfAStandstillAndReadsBack) {
    Recording run(runner);
    runner->SetEuler({0, 350, 0});
    // The snapshot at 1 lies between two equal ones and is left out of the text; the one at 2 has
    // to stay, or the move would seem to begin at 0.
    for (const float time : {0.0f, 1.0f, 2.0f}) run.AddSnapshot(time, std::nullopt);
    runner->SetPose({1.5f, 0, 0}, FromEuler(0, 10, 0));
    run.AddSnapshot(3, std::nullopt);
    EXPECT_EQ(run.Serialize(),
              "0.000,0.00|2.000,0.00|3.000,1.50\n0.000,0.00|3.000,0.00\n0.000,0.00|3.000,0.00\n"
              "0.000,350.00|2.000,350.00|3.000,10.00\n");

    const Recording read(run.Serialize());
    EXPECT_EQ(read.Serialize(), run.Serialize());
    EXPECT_EQ(read.Duration(), 3);
    // The curve eases between keys: a quarter of the way gives 3 * 0.25² - 2 * 0.25³ = 0.156, and
    // 0.156 * 1.5 = 0.234. A straight line would give 0.375.
    EXPECT_NEAR(read.EvaluatePoint(2.25f).position.x, 0.234f, 0.001f);
    EXPECT_NEAR(Angle(read.EvaluatePoint(2.5f).rotation, Quat()), 0, 0.1f) << "turns the short way";
}

TEST_F(ReplayTest, MalformedTextIsRefusedAndChangesNothing) {
    Recording run("0,1|2,3\n\n\n\n");
    // In order: no text, a line break too few, a key without a value, a time that is no number, an
    // empty key after the bar, and times that run backwards.
    for (const char* text : {"", "0,1\n\n\n", "0\n\n\n\n", "0,1\n\n\n\nx,1", "0,1|\n\n\n\n", "2,0|1,0\n\n\n\n"}) {
        EXPECT_FALSE(run.Deserialize(text)) << text;
        EXPECT_EQ(run.Duration(), 2);
    }
}

TEST_F(ReplayTest, TheShortestRunIsTheBestAndTheLimitEndsARun) {
    Replay_System system;
    const auto runFor = [&](int seconds) {
        system.StartRun(runner, 0, 60);
        // One step more than the seconds, since the first snapshot falls at time 0.
        for (int step = 0; step <= seconds; ++step) system.Record(1);
        return system.FinishRun(true);
    };
    // Braces evaluate from left to right, so 40 is the first best, 35 beats it and 38 does not.
    EXPECT_THAT((std::vector{runFor(40), runFor(35), runFor(38)}), testing::ElementsAre(true, true, false));
    EXPECT_FALSE(runFor(90));
    EXPECT_EQ(system.GetRun(RecordingType::Best)->Duration(), 35);
    EXPECT_EQ(system.GetRun(RecordingType::Last)->Duration(), 60);
}

TEST_F(ReplayTest, TheGhostRetracesARunAtItsOwnPace) {
    const auto host =
        Spawn<NewGhost>("{NewGhost: {RecordedObj: Hare, ghost: Ghost}, children: [{name: Hare}, {name: Ghost}]}");
    const Ref<Transform> ghost = host->GetTransform()->Find("Ghost");
    host->StartRun();
    host->Tweens().Move(host->GetTransform()->Find("Hare"), {10, 0, 0}, 2).WithEase(Ease::Linear);
    RunFor(2.1f);
    host->FinishRun();
    host->PlayRecord();
    RunFor(1);
    // The hare covers 10 in 2 seconds, so after 1 second the ghost is at 5; the tolerance of 0.25
    // is 0.05 seconds of travel.
    EXPECT_NEAR(ghost->Position().x, 5, 0.25f);
    RunFor(2);
    EXPECT_NEAR(ghost->Position().x, 10, 0.01f);
}

}  // namespace
}  // namespace duskline
