/*
 * Drives an Animator through graphs written inline as YAML. Load writes a graph to a content file
 * of its own and spawns an animator with a small fixed hierarchy, which the graphs' channels
 * address by object name. Tests then set parameters or triggers, move time on with Advance, Frames
 * or RunFor, and read the outcome from local positions, state names or the marks that clip events
 * left in ClipListener. Load has to come first, since it fills the animator the other helpers use.
 */
#include "engine/animation/animator.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the clip events that reach it.
class ClipListener final : public Component {
public:
    std::vector<int> heard;

private:
    void Describe(Fields& fields) override { fields.Action("Hear", this, &ClipListener::Hear); }
    void Hear(int mark) { heard.push_back(mark); }
};
REGISTER_COMPONENT(ClipListener);

class AnimatorTest : public EngineTest {
protected:
    void Load(const std::string& graph) {
        // A new number for each call keeps a second Load in one test from sharing the first one's
        // file name.
        const std::string name = "test" + std::to_string(++graphs);
        AddFile("animations/" + name + ".yaml", graph);
        // The raw string opens with the brace that closes the Animator map. Its lines start at
        // column zero because indentation counts in YAML. The arms rest at x -1 and 1, which the
        // expected positions below include.
        animator = Spawn<Animator>("Animator: {graph: " + name + R"(}
ClipListener: {}
children:
  - {name: LeftArm, position: [-1, 0, 0], children: [{name: Thumb}]}
  - {name: RightArm, position: [1, 0, 0]}
  - {name: Title, UiRect: {}, UiGroup: {}})");
    }
    Vec3 At(std::string_view name) const { return animator->GetTransform()->Find(name)->LocalPosition(); }
    // Empties the list as it reads it, so each expectation covers only the marks since the
    // previous call.
    std::vector<int> TakeHeard() const { return std::exchange(animator->Get<ClipListener>()->heard, {}); }

    Ref<Animator> animator;
    int graphs = 0;
};

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverFramesFallAndAtNoWeight) {
    Load(R"(
clips: {beat: {length: 1, loop: true, events: {0: Hear(0), 0.5: Hear(5)}}}
layers: [{weight: 0, states: {Beat: {clip: beat}}}])");
    animator->Advance(0.5f);
    // A step of no time must not fire the event at 0.5 again, though the clip still stands on it.
    animator->Advance(0);
    EXPECT_THAT(TakeHeard(), ElementsAre(0, 5));
    // Runs from 0.5 to 2.75, crossing 1, 1.5, 2 and 2.5: two starts and two middles, in that
    // order, from a single long step.
    animator->Advance(2.25f);
    EXPECT_THAT(TakeHeard(), ElementsAre(0, 5, 0, 5));

    animator->SetEnabled(false);
    // Time spent disabled must not count, or these three seconds would leave marks of their own.
    // From 2.75, the half second after enabling crosses only the start of the pass at 3.
    RunFor(3);
    animator->SetEnabled(true);
    RunFor(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre(0));
}

TEST_F(AnimatorTest, ARestartedActionCompletesOnceAndOneLeftByTimeStillCompletes) {
    Load(R"(
clips: {swing: {length: 1, events: {1: Hear(1)}}}
parameters: {triggers: [swing]}
layers:
  - states: {Rest: {}, Swing: {clip: swing}}
    transitions: [{to: Swing, when: swing, fade: 0.5}, {from: Swing, to: Rest, after: 0.9, fade: 0.3}])");
    animator->SetTrigger("swing");
    RunFor(0.8f);
    // Restarts the swing at 0.8, before its exit at 0.9. The first swing would reach its event at
    // 1 while fading out under the second, and must stay silent.
    animator->SetTrigger("swing");
    RunFor(0.8f);
    EXPECT_THAT(TakeHeard(), ElementsAre());
    // The second swing starts to leave at 0.9 with a fade of 0.3, so its event at 1 falls inside
    // the fade and still has to be heard, once.
    RunFor(2);
    EXPECT_THAT(TakeHeard(), ElementsAre(1));
    EXPECT_EQ(animator->StateName(), "Rest");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilTakenAndEveryLayerSeesIt) {
    Load(R"(
parameters: {bools: [armed], triggers: [go]}
layers:
  - {states: {A: {}, B: {}}, transitions: [{to: B, when: go and armed}]}
  - {states: {A: {}, B: {}}, transitions: [{to: B, when: armed and go}]})");
    animator->SetTrigger("go");
    // The trigger is set while armed is false, so it has to survive these frames unspent.
    Frames(5);
    EXPECT_EQ(animator->StateName(0), "A");
    animator->SetBool("armed", true);
    Frames();
    // One trigger moves both layers in the same frame: the first layer's use of it must not hide
    // it from the second, whichever operand comes first.
    EXPECT_EQ(animator->StateName(0) + animator->StateName(1), "BB");

    animator->Play("A");
    // armed is still true, so staying in A shows that the trigger was used up.
    Frames();
    EXPECT_EQ(animator->StateName(0), "A");
}

TEST_F(AnimatorTest, LayersCoverOnlyTheirOwnChannelsByWeightAndMask) {
    Load(R"(
clips:
  base: {length: 1, pose: {LeftArm.move: [0, 2, 0], RightArm.move: [0, 2, 0], Thumb.move: [0, 2, 0]}}
  over: {length: 1, pose: {Thumb.move: [0, 6, 0], RightArm.move: [0, 6, 0]}, offsets: {0: {LeftArm.move: [0, 1, 0]}}}
layers:
  - states: {Base: {clip: base}}
  - {weight: 0.5, mask: [LeftArm], states: {Over: {clip: over}}})");
    Frames();
    // Thumb is let through the mask as a child of LeftArm: 2 + 0.5 * (6 - 2) = 4. LeftArm has an
    // offset, which adds to what lies below instead of replacing it: 2 + 0.5 * 1 = 2.5. RightArm
    // is outside the mask and keeps 2.
    EXPECT_FLOAT_EQ(At("Thumb").y, 4);
    EXPECT_FLOAT_EQ(At("LeftArm").y, 2.5f);
    EXPECT_FLOAT_EQ(At("RightArm").y, 2);
}

TEST_F(AnimatorTest, BlendsInTwoDimensionsAndMirrors) {
    Load(R"(
clips:
  a: {length: 1, pose: {LeftArm.move: [0, 0, 0]}}
  b: {length: 1, pose: {LeftArm.move: [-4, 0, 0]}}
  c: {length: 1, pose: {LeftArm.move: [0, 4, 0]}}
parameters: {floats: {x: 0.25, y: 0}, bools: [flip]}
layers: [{states: {S: {blend: [x, y], clips: {a: [0, 0], b: [1, 0], c: [0, 1]}, mirrorBy: flip}}}])");
    Frames();
    // At (0.25, 0) clip a weighs 0.75 and b 0.25, so the move is -4 * 0.25 = -1, on top of the
    // rest position at x -1.
    EXPECT_EQ(At("LeftArm"), Vec3(-2, 0, 0));
    animator->SetBool("flip", true);
    Frames();
    // Mirrored, the left arm is back at rest and the right arm takes the move with its x negated:
    // 1 + 1 = 2.
    EXPECT_EQ(At("LeftArm"), Vec3(-1, 0, 0));
    EXPECT_EQ(At("RightArm"), Vec3(2, 0, 0));
    // Lies beyond the three clips, where the blend settles on c alone: y is 4, not 4 * 3.
    animator->SetFloat("y", 3);
    Frames();
    EXPECT_EQ(At("RightArm"), Vec3(1, 4, 0));
}

TEST_F(AnimatorTest, MovesAndFadesUi) {
    Load(R"(
clips: {show: {length: 1, keys: {0: {Title.alpha: 0, Title.move: [0, -100, 0]}, 1: {Title.alpha: 1, Title.move: 0}}}}
layers: [{states: {Show: {clip: show}}}])");
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(animator->GetInChildren<UiGroup>()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetInChildren<UiRect>()->AnchoredPosition().y, -50);
}

TEST_F(AnimatorTest, RootMotionFollowsTheHeadingAndStopsUnderAClipThatStandsStill) {
    Load(R"(
clips: {walk: {length: 2, loop: true, travel: [0, 0, 3]}, stand: {length: 1, travel: [0, 0, 0]}}
layers: [{states: {Walk: {clip: walk, speed: 2}}}, {weight: 0, states: {Stand: {clip: stand}}}])");
    const Ref<Transform> root = animator->GetTransform();
    root->SetEuler({0, 90, 0});
    animator->rootMotion = true;
    // The animator only announces the position; the subscriber is what moves the root.
    animator->OnRootMotion.Subscribe(animator, [root](Vec3 position) { root->SetPosition(position); });
    RunFor(1);
    // The standing clip has a travel of zero, which at full weight replaces the walk's. A layer
    // whose clip gave no travel would be another case.
    animator->SetLayerWeight(1, 1);
    RunFor(1);
    // Three units in a two-second clip at double speed make 3 a second, turned by the heading from
    // z to x. The second second adds nothing. The tolerance covers one frame's travel, 3 / 60 =
    // 0.05.
    EXPECT_LT(Distance(root->Position(), Vec3(3, 0, 0)), 0.06f);
}

TEST_F(AnimatorTest, UnknownNamesAreFaults) {
    const std::pair<std::string, std::string> cases[] = {
        {"clips: {a: {length: 1, pose: {Tail: 0}}}", "Tail"},
        {"clips: {a: {length: 1, pose: {Thumb.colour: 0}}}", "Thumb.colour"},
        {"clips: {a: {length: 1, pose: crouch}}", "unknown pose crouch"},
        {"clips: {a: {length: 1, events: {0: Shout}}}\nlayers: [{states: {A: {clip: a}}}]", "Shout"},
        {"layers: [{states: {A: {clip: jog}}}]", "unknown clip jog"},
        {"layers: [{states: {A: {}}, transitions: [{to: B, after: 1}]}]", "unknown state B"},
        {"layers: [{states: {A: {}}, transitions: [{to: A, when: tired}]}]", "unknown parameter tired"},
    };
    for (const auto& [graph, fault] : cases) {
        Load(graph);
        Frames();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fault)));
    }
    // Faults in a graph are logged, while a wrong name passed in code throws. The animator here is
    // the last case's, which has a state A and no parameters.
    EXPECT_THROW(animator->SetBool("tired", true), std::invalid_argument);
    EXPECT_THROW(animator->Play("B"), std::invalid_argument);
}

}  // namespace
}  // namespace duskline
