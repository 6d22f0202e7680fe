/*
 * Pins down the order and timing of what a scene does: loading, hooks, routines, destruction,
 * physics steps and parenting. Diarist components write their hooks and routine steps into one
 * static diary as "name.step". Diary() hands over the entries and empties it, so each check sees
 * only what happened since the one before. Time moves only through Frames, RunFor and RunUntil, at
 * 60 frames a second.
 */
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down its hooks.
class Diarist final : public Component {
public:
    static inline std::vector<std::string> diary;

    void Note(const std::string& what) const { diary.push_back(Name() + "." + what); }

    // Waits one second of game time, then one of real time inside the nested Finish, so that a
    // test can tell the two clocks apart.
    Routine Count() {
        Note("one");
        co_await Seconds(1);
        co_await Finish();
        Note("four");
    }

    Routine Finish() {
        Note("two");
        co_await RealSeconds(1);
        Note("three");
    }

    Routine Stumble() {
        co_await NextFrame();
        // The Ref is empty, so using it fails in the middle of a routine.
        Ref<Transform>()->SetActive(true);
    }

private:
    void Describe(Fields& fields) override { fields.Optional("order", order); }
    int HookOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }

    int order = 0;
};
REGISTER_COMPONENT(Diarist);

class SceneTest : public EngineTest {
protected:
    SceneTest() { Diarist::diary.clear(); }
    static std::vector<std::string> Diary() { return std::exchange(Diarist::diary, {}); }
    static Ref<Diarist> Started() {
        const auto diarist = Spawn<Diarist>("{name: A, Diarist: {}}");
        // Starts it at once and drops the notes of that, so tests begin with an empty diary.
        diarist->StartNow();
        Diary();
        return diarist;
    }
};

TEST_F(SceneTest, ALoadCreatesEverythingThenStartsItAndSkipsWhatIsInactive) {
    AddFile("scenes/deep/Yard.yaml", R"(
- {name: Last, Diarist: {order: 1}}
- {name: A, Diarist: {}, children: [{name: B, Diarist: {}}, {name: Asleep, active: false, Diarist: {}}]})");
    const SceneOperation load = Scenes::Load("Yard");
    EXPECT_FALSE(load.IsDone());
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    // Last comes first in the file but has order 1, so A and B with order 0 precede it. All
    // creates come before the first start.
    EXPECT_THAT(Diary(), ElementsAre("A.create", "B.create", "Last.create", "A.start", "B.start", "Last.start"));

    Scenes::FindObject("Asleep")->SetActive(true);
    // Activating creates at once, while the start waits for the next frame.
    EXPECT_THAT(Diary(), ElementsAre("Asleep.create"));
    Frames();
    EXPECT_THAT(Diary(), ElementsAre("Asleep.start"));
}

TEST_F(SceneTest, AnOldCopyOfASceneIsGoneBeforeTheNewOneAndTakesItsStraysAlong) {
    AddFile("scenes/Yard.yaml", "[{name: A, Diarist: {}}]");
    Scenes::LoadNow("Yard");
    const auto stray = SceneObject::Create("Stray");
    const auto keeper = SceneObject::Create("Keeper");
    keeper->KeepAcrossScenes();
    Diary();
    Scenes::Unload("Yard");
    Scenes::Unload("Yard");
    Scenes::Load("Yard");
    // Unloading is deferred, so the stray, made while Yard was loaded, is still there until frames
    // run.
    EXPECT_TRUE(stray);
    Frames(5);
    EXPECT_THAT(Diary(), ElementsAre("A.destroy", "A.create", "A.start"));
    EXPECT_FALSE(stray);
    EXPECT_TRUE(keeper);
}

TEST_F(SceneTest, DestructionIsDeferredRecursiveAndEndsWhatTheObjectOwns) {
    const auto parent = Spawn("{name: A, children: [{name: B, Diarist: {}}]}");
    const auto child = parent->GetInChildren<Diarist>();
    child->StartRoutine(child->Count());
    // Due after half a second, well within the three that follow, unless it ends with its object.
    child->After(0.5f, [] { FAIL(); });
    child->Tweens().DelayedCall(0.5f, [] { FAIL(); });
    Diary();
    parent->DestroyObject();
    parent->DestroyObject();
    EXPECT_TRUE(child);
    RunFor(3);
    EXPECT_FALSE(child);
    // Destroying twice gives one note, and the routine never gets to "two".
    EXPECT_THAT(Diary(), ElementsAre("B.destroy"));
}

TEST_F(SceneTest, RoutinesRunAtOnceNestAndKeepTheirOwnClocks) {
    const auto diarist = Started();
    const Job job = diarist->StartRoutine(diarist->Count());
    EXPECT_THAT(Diary(), ElementsAre("A.one"));
    // The wait of one second ends on the 60th frame, so 59 must not be enough.
    Frames(59);
    EXPECT_THAT(Diary(), IsEmpty());
    Frames();
    EXPECT_THAT(Diary(), ElementsAre("A.two"));
    // Game time stands still now, yet the real second passes. Count then goes on in the same frame
    // in which Finish ends.
    Time::SetScale(0);
    Frames(60);
    EXPECT_THAT(Diary(), ElementsAre("A.three", "A.four"));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    const auto diarist = Started();
    diarist->StartRoutine(diarist->Count());
    // A delay of 0 still waits for a frame, so it is pending when the object is deactivated.
    diarist->After(0, [=] { diarist->Note("called"); });
    diarist->SetActive(false);
    EXPECT_THAT(Diary(), ElementsAre("A.one"));
    Frames();
    diarist->SetActive(true);
    // Long enough for both of Count's waits, had activation resumed it.
    RunFor(3);
    EXPECT_THAT(Diary(), ElementsAre("A.called"));
}

TEST_F(SceneTest, AFailingRoutineIsLoggedAndEnds) {
    const auto diarist = Started();
    const Job job = diarist->StartRoutine(diarist->Stumble());
    Frames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty Transform")));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(SceneTest, PhysicsStepsFollowTheTimeScale) {
    struct Steps final : Service {
        std::vector<float> lengths;
        void Step(Phase phase) override {
            if (phase == Phase::Physics) lengths.push_back(Time::Delta());
        }
    };
    auto& lengths = Use<Steps>().lengths;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(lengths, IsEmpty());
    Time::SetScale(0.5f);
    // 61 frames at half speed are about 0.508 seconds, which hold 50 steps of 0.01. The odd frame
    // keeps the sum clear of the edge at 0.5.
    Frames(61);
    EXPECT_EQ(lengths, std::vector<float>(50, 0.01f));
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    const auto arm = Spawn<Transform>("{position: [1, 2, 3], rotation: [10, 70, 20], scale: 2}");
    const auto gun = Spawn<Transform>("{position: [4, 0, 1], rotation: [0, 30, 0]}");
    gun->SetParent(arm);
    EXPECT_LT(Distance(gun->Position(), {4, 0, 1}), 1e-4f);
    EXPECT_LT(Angle(gun->Rotation(), FromEuler(0, 30, 0)), 0.01f);
    // The arm's scale of 2 must be offset in the gun's local scale.
    EXPECT_EQ(gun->WorldScale(), Vec3(1));
    arm->SetPosition({1, 3, 3});
    EXPECT_LT(Distance(gun->Position(), {4, 1, 1}), 1e-4f);
}

}  // namespace
}  // namespace duskline
