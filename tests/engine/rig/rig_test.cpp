/*
 * Runs rig constraints on small spawned hierarchies and measures where the driven parts end up
 * after whole frames. The arm test moves its target from within reach to far away and then to the
 * root's origin. The other test checks that weighted constraints settle.
 */
#include "engine/rig/rig.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

using RigTest = EngineTest;

TEST_F(RigTest, AnArmReachesItsTargetWithTheElbowTowardsTheHintOrStretchesForIt) {
    const auto root = Spawn<Transform>(R"(
scale: 2
rotation: [0, 90, 0]
Rig: {layers: [.]}
RigLayer: {}
TwoBoneIk: {driven: RightHand, target: Target, hint: Hint}
children: [{from: figures/arm}, {name: Target, position: [0, 0, 0.4]}, {name: Hint, position: [1, 0, 0]}])");
    const auto place = [&](std::string_view name) { return root->ToLocal(root->Find(name)->Position()); };
    Frames();
    EXPECT_LT(Distance(place("RightHand"), place("Target")), 1e-4f);
    EXPECT_GT(place("RightForearm").x, 0.15f);

    root->Find("Target")->SetLocalPosition({0, 5, 0});
    Frames();
    // The target is 5 up, out of reach, so the hand stops at 0.58 in the root's own space.
    EXPECT_LT(Distance(place("RightHand"), Vec3(0, 0.58f, 0)), 1e-3f);

    root->Find("Target")->SetLocalPosition({});
    Frames();
    EXPECT_TRUE(std::isfinite(Length(place("RightHand"))));
}

TEST_F(RigTest, PartWeightsAndLimitsDoNotAddUpOverFrames) {
    const auto root = Spawn<Transform>(R"(
Rig: {layers: [.]}
RigLayer: {weight: 0.5}
PositionConstraint: {driven: Gun, offset: [0, 2, 0]}
AimConstraint: {driven: Gun, source: Foe, limit: 60}
children: [{name: Gun}, {name: Foe, position: [9, 1, 0]}])");
    const Ref<Transform> gun = root->Find("Gun");
    // Half weight gives 2 * 0.5 = 1 up and, with the 90 degree turn limited to 60, 30 degrees.
    // Were each frame to start from the last result, thirty would creep towards 2 and 60.
    Frames(30);
    EXPECT_NEAR(gun->Position().y, 1, 1e-4f);
    EXPECT_NEAR(gun->Euler().y, 30, 0.1f);

    root->Get<RigLayer>()->weight = 0;
    Frames();
    EXPECT_EQ(gun->Position(), Vec3());
}

}  // namespace
}  // namespace duskline
