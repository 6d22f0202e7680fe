/*
 * Checks rays, sweeps and overlaps against shapes whose surfaces can be worked out by hand, then
 * lets bodies move under impulses, explosions and joints. Queries are asked straight after a
 * change, with no frame between, while touches and motion need frames to pass. Exact comparisons
 * stand where a body must be wholly at rest or a run must repeat itself.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_body.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class PhysicsTest : public EngineTest {
protected:
    static void AddFloor() { Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}"); }

    /// Three limbs in a row, a metre above the floor; the last may only pitch one way.
    static Ref<SceneObject> SpawnRagdoll() {
        // The thigh hangs from the underside of the box, 0.15 below its centre, and the shin from
        // the end of the thigh's 0.4 m capsule. No body is marked as moving, so a test calls
        // SetKinematic with false before it expects a fall.
        return Spawn(R"(
position: [0, 1.5, 0]
PhysicsBody: {mass: 8}
BoxCollider: {size: [0.4, 0.3, 0.25]}
children:
  - name: Thigh
    position: [0, -0.15, 0]
    PhysicsBody: {mass: 4}
    CapsuleCollider: {center: [0, -0.2, 0], radius: 0.08, height: 0.4}
    Joint: {}
    children:
      - name: Shin
        position: [0, -0.4, 0]
        PhysicsBody: {mass: 3}
        CapsuleCollider: {center: [0, -0.2, 0], radius: 0.06, height: 0.4}
        Joint: {min: [0, 0, 0], max: [70, 0, 0]}
)");
    }

    static void SetKinematic(Ref<SceneObject> root, bool kinematic) {
        for (const auto& body : root->GetAllInChildren<PhysicsBody>()) body->SetKinematic(kinematic);
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurface) {
    // Each figure is where a ray from the origin along z enters the shape. A box turned by 45
    // degrees shows its edge, half a diagonal nearer. Scale also moves the centre: 10 + 1 * 2 =
    // 12, less half the doubled size, is 11. A sphere takes the largest scale, 0.5 * 3 = 1.5, and
    // a capsule's height includes its caps, so lying along z it begins 1.5 before its centre.
    const std::pair<const char*, float> cases[] = {
        {"BoxCollider: {size: 2}", 9},
        {"BoxCollider: {size: 2}, rotation: [0, 45, 0]", 10 - std::sqrt(2.0f)},
        {"BoxCollider: {size: 1, center: [0, 0, 1]}, scale: 2", 11},
        {"SphereCollider: {radius: 0.5}, scale: [1, 3, 1]", 8.5f},
        {"CapsuleCollider: {radius: 0.25, height: 3}", 9.75f},
        {"CapsuleCollider: {radius: 0.25, height: 3, axis: z}", 8.5f},
    };
    for (const auto& [shape, distance] : cases) {
        const auto target = Spawn<Collider>(Format("{{position: [0, 0, 10], {}}}", shape));
        const auto hit = Physics::CastRay({}, 20);
        ASSERT_TRUE(hit) << shape;
        EXPECT_NEAR(hit->point.z, distance, 0.005f) << shape;
        EXPECT_FALSE(Physics::CastRay({}, distance - 0.1f)) << shape;
        EXPECT_FALSE(Physics::CastRay({{2, 0, 0}}, 20)) << shape;
        // The next target stands in the same place, so this one must be out of the way first.
        target->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, QueriesSeeMovesLayersAndSwitchesAtOnce) {
    // The far target is created first, so the order of the hits must come from distance. It is 0.6
    // off the axis, where a swept sphere of 0.2 touches it and a plain ray passes by.
    const auto far = Spawn<Collider>("{layer: Shootable, position: [0.6, 0, 9], SphereCollider: {}}");
    const auto near = Spawn<Collider>("{layer: Shootable, position: [0, 0, 5], BoxCollider: {}}");
    // This box encloses the start of the casts and is not reported; the Player box is left out by
    // the mask.
    Spawn("{layer: Shootable, BoxCollider: {}}");
    Spawn("{layer: Player, position: [0, 0, 3], BoxCollider: {}}");
    const LayerMask shootable = LayerMask::Named({"Shootable"});

    const auto hits = Physics::CastSphere({}, 0.2f, 50, shootable);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_NEAR(hits[0].normal.z, -1, 1e-3f);
    EXPECT_EQ(hits[1].collider, far);

    near->SetActive(false);
    EXPECT_FALSE(Physics::CastRay({}, 50, shootable));
    far->GetTransform()->SetPosition({0, 0, 9});
    EXPECT_TRUE(Physics::CastRay({}, 50, shootable));
}

TEST_F(PhysicsTest, OverlapsFollowTheShapesNotTheirBounds) {
    // The bar runs 3 m each way along the diagonal where x equals z. The point {-1.5, 0, 1.5} is
    // within its bounds but over 2 m from the bar.
    Spawn("{rotation: [0, 45, 0], BoxCollider: {size: [0.2, 1, 6]}}");
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 1.5f}, 0.3f).size(), 1U);
    EXPECT_TRUE(Physics::OverlapSphere({-1.5f, 0, 1.5f}, 0.3f).empty());
    // The sizes are half extents. The box lies 1.41 m from the bar: parallel to it there is no
    // contact, but turned across, its half length of 2 reaches over.
    EXPECT_TRUE(Physics::OverlapBox({-1, 0, 1}, {0.1f, 1, 2}, FromEuler(0, 45, 0)).empty());
    EXPECT_EQ(Physics::OverlapBox({-1, 0, 1}, {0.1f, 1, 2}, FromEuler(0, -45, 0)).size(), 1U);
}

TEST_F(PhysicsTest, AFastTriggerTouchesThinTargetsOnceEachNearestFirst) {
    // The wall is created before the plate that stands in front of it, so the order of touches
    // cannot come from creation.
    Spawn("{name: Wall, layer: StaticObstacle, position: [0, 0, 10.6], BoxCollider: {size: [2, 2, 0.01]}}");
    Spawn("{name: Plate, layer: Shootable, position: [0, 0, 10.3], BoxCollider: {size: [2, 2, 0.01]}}");
    Spawn("{name: Owner, layer: Player, position: [0, 0, 5], BoxCollider: {}}");
    Spawn("{name: Hedge, layer: StaticObstacle, position: [0, 0, 20], BoxCollider: {size: 8}}");
    const auto shot = Spawn<Collider>("{layer: PlayerProjectile, BoxCollider: {size: 0.05, trigger: true}}");
    std::vector<std::string> touched;
    shot->OnTouch.Subscribe(shot, [&](Ref<Collider> other) { touched.push_back(other->Name()); });

    // At 100 m/s a sixtieth of a second covers about 1.7 m, so plate and wall, 0.3 m apart, can be
    // crossed in one step. The hedge is 8 m deep and holds the shot for several frames, yet counts
    // once.
    shot->Tweens().Move(shot, {0, 0, 100}, 1).WithEase(Ease::Linear);
    RunFor(1.1f);
    EXPECT_THAT(touched, testing::ElementsAre("Plate", "Wall", "Hedge"));

    // Carried back while disabled, it sweeps nothing; disabled by its first contact, it reports no second.
    shot->SetEnabled(false);
    shot->GetTransform()->SetPosition({});
    shot->SetEnabled(true);
    // The earlier subscription still stands and goes on filling the list; this one adds the
    // switching off.
    shot->OnTouch.Subscribe(shot, [&] { shot->SetEnabled(false); });
    touched.clear();
    shot->Tweens().Move(shot, {0, 0, 100}, 1).WithEase(Ease::Linear);
    RunFor(1.1f);
    EXPECT_THAT(touched, testing::ElementsAre("Plate"));
}

TEST_F(PhysicsTest, AThrownBodyKeepsItsPushHasItsSpinCappedAndLands) {
    AddFloor();
    const auto body =
        Spawn<PhysicsBody>("{position: [0, 1, 0], PhysicsBody: {mass: 2}, BoxCollider: {enabled: false}}");
    const auto transform = body->GetTransform();
    body->SetKinematic(false);
    // The pushes come while the collider is off, and must survive its being switched on.
    body->AddImpulse({4, 10, 0});
    body->AddTorqueImpulse({0, 3000, 0});
    body->Get<Collider>()->SetEnabled(true);

    RunFor(0.25f);
    // An impulse of 4 on a mass of 2 gives 2 m/s. The turn of 80 to 110 degrees in a quarter of a
    // second shows the cap, as 3000 uncapped would spin the body far faster.
    EXPECT_NEAR(body->Velocity().x, 2, 0.01f);
    EXPECT_NEAR(transform->Euler().y, 95, 15);
    RunFor(4);
    EXPECT_NEAR(transform->Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AnExplosionPushesAwayAndFadesWithDistance) {
    const auto bodies = Spawn(
                            "children: [{PhysicsBody: {kinematic: false, gravity: false}, copies: [{position: "
                            "[-2, 0, 0]}, {position: [8, 0, 0]}, {position: [11, 0, 0]}]}]")
                            ->GetAllInChildren<PhysicsBody>();
    for (const auto& body : bodies) body->AddExplosionForce(350, {}, 10);
    Frames(3);
    // The force fades evenly to nothing at 10 m: at 2 m it is 350 * 0.8 = 280, at 8 m 350 * 0.2 =
    // 70. The speeds fit a mass of 1 pushed for a single step of 0.02 s, 5.6 and 1.4, although
    // three frames pass.
    EXPECT_NEAR(bodies[0]->Velocity().x, -5.6f, 0.01f);
    EXPECT_NEAR(bodies[1]->Velocity().x, 1.4f, 0.01f);
    EXPECT_EQ(bodies[2]->Velocity(), Vec3());
}

TEST_F(PhysicsTest, ARagdollBendsWithinItsLimitsSettlesAndCanBeTakenBack) {
    AddFloor();
    const auto ragdoll = SpawnRagdoll();
    const auto shin = ragdoll->GetTransform()->Find("Shin");
    SetKinematic(ragdoll, false);
    shin->Get<PhysicsBody>()->AddImpulse({0, 0, -6});

    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 360; ++frame) {
        Frames();
        const float bend = SignedAngle(axis::up, shin->LocalRotation() * axis::up, axis::right);
        least = std::min(least, bend);
        most = std::max(most, bend);
        // The joint may give a little, but the shin must stay within 8 cm of the thigh's end
        // throughout the fall.
        ASSERT_LT(Distance(shin->LocalPosition(), {0, -0.4f, 0}), 0.08f);
    }
    // The shin's limits are 0 and 70 degrees. They yield somewhat under the blow, so up to 12
    // below and 15 above are accepted, while more than 30 shows that the knee did bend.
    EXPECT_GT(least, -12);
    EXPECT_THAT(most, testing::AllOf(testing::Gt(30), testing::Lt(85)));

    const Vec3 rest = shin->Position();
    EXPECT_THAT(ragdoll->GetTransform()->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));
    RunFor(1);
    // Equal to the last bit: the body must have come to rest, not creep.
    EXPECT_EQ(shin->Position(), rest);

    SetKinematic(ragdoll, true);
    // Below the floor, where a body still simulated would fall on or be pushed about; a kinematic
    // one stays exactly where it is put.
    ragdoll->GetTransform()->SetPosition({0, -3, 0});
    RunFor(1);
    EXPECT_EQ(ragdoll->GetTransform()->Position(), Vec3(0, -3, 0));
}

TEST_F(PhysicsTest, AFallRepeatsExactlyAndMayBeDestroyedMidway) {
    const auto fall = [this] {
        // Both runs start from a fresh launch and create the same things in the same order. The
        // position is returned by value, so it outlives the objects of its run.
        Relaunch();
        AddFloor();
        const auto doomed = SpawnRagdoll();
        const auto ragdoll = SpawnRagdoll();
        // Both ragdolls start in the same place and so can push each other apart. Half a second
        // in, one loses its thigh, and the shin below goes with it.
        for (const auto& each : {doomed, ragdoll}) SetKinematic(each, false);
        ragdoll->Get<PhysicsBody>()->AddImpulse({9, 3, 5});
        doomed->GetTransform()->Find("Thigh")->DestroyObject(0.5f);
        RunFor(2);
        return ragdoll->GetTransform()->Find("Shin")->Position();
    };
    EXPECT_EQ(fall(), fall());
}

}  // namespace
}  // namespace duskline
