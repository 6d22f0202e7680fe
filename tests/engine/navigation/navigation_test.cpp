/*
 * Sends navigation agents over ground made of plain boxes and checks where they end, how long they
 * take and what they avoid on the way. The fixture lays the ground, a test adds walls and agents,
 * gives destinations and then lets frames pass with RunUntil or RunFor. Some conditions handed to
 * RunUntil hold expectations of their own, so the way there is checked along with the arrival.
 * Other tests ask the navigation world directly about its built tiles, its surface and the agents
 * near a point.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class NavigationTest : public EngineTest {
protected:
    // The box is 1 m thick and centred at -0.5, so its top lies at y = 0. It reaches from -30 to
    // 30 in x and from -100 to 100 in z; walls meant to leave no way round are therefore 70 wide.
    NavigationTest() { Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 200]}}"); }

    static Ref<SceneObject> AddWall(Vec3 at, Vec3 size) {
        // Doubled braces come out of Format as single ones, and the plain pairs take the six
        // numbers.
        return Spawn(Format("{{layer: StaticObstacle, position: [{}, {}, {}], BoxCollider: {{size: [{}, {}, {}]}}}}",
                            at.x, at.y, at.z, size.x, size.y, size.z));
    }

    // The speed of 5 m/s is what the time limits in the tests are reckoned from.
    static Ref<NavigationAgent> AddAgent(Vec3 at) {
        const auto agent = Spawn<NavigationAgent>("NavigationAgent: {speed: 5}");
        agent->GetTransform()->SetPosition(at);
        return agent;
    }

    static Vec3 At(Ref<NavigationAgent> agent) { return agent->GetTransform()->Position(); }
    // Height counts in this distance: on the ramp walk to {3, 2, 72} an agent still on the ground
    // below has not arrived.
    static bool HasArrived(Ref<NavigationAgent> agent) { return Distance(At(agent), agent->Destination()) < 0.1f; }
};

TEST_F(NavigationTest, ACrowdWalksRoundCoverAndAllArriveEvenTightBehindIt) {
    // The wall covers x from -3 to 3 and z from 4.75 to 5.25, so goals at z = 5.4 lie 0.15 m
    // behind its back face.
    AddWall({0, 0.5f, 5}, {6, 1, 0.5f});
    std::vector<Ref<NavigationAgent>> agents;
    for (int i = 0; i < 8; ++i) {
        agents.push_back(AddAgent({i - 3.5f, 0, 0}));
        // Starts run from left to right and goals from right to left, 0.4 m apart, so the agents
        // have to cross one another's way: the first goes from x = -3.5 to 1.4, the last from 3.5
        // to -1.4.
        ASSERT_TRUE(agents.back()->SetDestination({1.4f - 0.4f * i, 0, 5.4f}));
    }
    EXPECT_TRUE(RunUntil(
        [&] {
            for (const auto& agent : agents) {
                EXPECT_NEAR(At(agent).y, 0, 0.01f);
                // The sphere spans heights 0.4 to 0.6, clear of the ground, and the agents are
                // spawned without colliders, so whatever it finds is the wall.
                EXPECT_TRUE(Physics::OverlapSphere(At(agent) + axis::up * 0.5f, 0.1f).empty());
            }
            return std::ranges::all_of(agents, HasArrived);
        },
        6));

    // Agent 3 stands at x = 0.2 with neighbours 0.4 m to either side and the wall in front, and
    // must still get out.
    ASSERT_TRUE(agents[3]->SetDestination({}));
    EXPECT_TRUE(RunUntil([&] { return HasArrived(agents[3]); }, 6));
}

TEST_F(NavigationTest, AgentsMeetingHeadOnPassEachOther) {
    // Both walk on the line x = 0, so neither has a sideways offset that would settle who goes to
    // which side. The 10 m take 2 s at full speed, which leaves one second for the passing.
    const auto north = AddAgent({});
    const auto south = AddAgent({0, 0, 10});
    north->SetDestination({0, 0, 10});
    south->SetDestination({});
    float closest = 10;
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, Distance(At(north), At(south)));
            return HasArrived(north) && HasArrived(south);
        },
        3));
    EXPECT_GT(closest, 0.4f);
}

TEST_F(NavigationTest, ALongOpenWalkIsStraightAndClimbsARamp) {
    // A negative pitch lifts the far end. The ramp covers 8.25 * cos 14.04 = 8 m of ground, from z
    // = 60 to 68, and rises 8.25 * sin 14.04 = 2 m, to meet the top of the platform behind it.
    Spawn("{layer: Ground, position: [3, 0.9, 64], rotation: [-14.04, 0, 0], BoxCollider: {size: [4, 0.2, 8.25]}}");
    Spawn("{layer: Ground, position: [3, 1, 72], BoxCollider: {size: [4, 2, 8]}}");
    const auto agent = AddAgent({-20, 0, -10});
    agent->SetDestination({3, 2, 72});
    // The straight line is sqrt(23 * 23 + 2 * 2 + 82 * 82), about 85.2 m. A limit of 88 m at 5 m/s
    // leaves under 3 m for the bend onto the ramp and for getting up to speed.
    EXPECT_TRUE(RunUntil([&] { return HasArrived(agent); }, 88.0f / 5));
}

TEST_F(NavigationTest, EveryWalkThroughAClutteredYardArrivesInGoodTime) {
    for (int i = 0; i < 25; ++i) {
        // The integer division comes first, so i / 5 is the row. Wall 7 stands at x = 2 * 5 - 10 =
        // 0 and z = 1 * 5 + 2 = 7, turned by 45 degrees.
        const auto wall = AddWall({i % 5 * 5.0f - 10, 0.5f, i / 5 * 5.0f + 2}, {2.5f, 1, 0.6f});
        wall->GetTransform()->SetEuler({0, i % 3 * 45.0f, 0});
    }
    const auto agent = AddAgent({});
    for (int walk = 0; walk < 200; ++walk) {
        const Vec3 goal(Random::Int(-12, 13), 0, Random::Int(0, 25));
        // Goals that fall in a wall or its margin are passed over, and the agent waits where its
        // last walk ended.
        if (!Navigation::NearestPoint(goal, 0.1f)) continue;
        // One second to spare, plus the time of the straight line with 30 percent added for going
        // round walls: 10 m at 5 m/s allows 1 + 1.3 * 2 = 3.6 s.
        const float seconds = 1 + 1.3f * Distance(At(agent), goal) / agent->speed;
        agent->SetDestination(goal);
        ASSERT_TRUE(RunUntil([&] { return HasArrived(agent); }, seconds)) << "walk " << walk;
    }
}

TEST_F(NavigationTest, AnAgentThatWasPushedIntoACrateWalksOutAlongTheGround) {
    // The agent stands 0.75 m from the nearest side and 0.9 m below the top, so the top of the
    // crate is about as near as the ground beside it.
    AddWall({0, 0.45f, 0}, {1.6f, 0.9f, 6});
    const auto agent = AddAgent({0.05f, 0, 0});
    agent->SetDestination({8, 0, 1});
    EXPECT_TRUE(RunUntil([&] { return HasArrived(agent); }, 3));
}

TEST_F(NavigationTest, AnObstacleCountsOnlyWhileEnabled) {
    // The gate has no collider; the obstacle component alone closes the way. It is wider than the
    // ground, and though just 0.05 thick it leaves no walkable point within 0.2 m of its middle.
    const auto gate = Spawn("{position: [0, 1, 5], NavigationObstacle: {size: [70, 2, 0.05]}}");
    EXPECT_FALSE(Navigation::CanWalk({}, {0, 0, 10}, 0.4f));
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 5}, 0.2f));
    gate->SetActive(false);
    EXPECT_TRUE(Navigation::CanWalk({}, {0, 0, 10}, 0.4f));
    EXPECT_TRUE(Navigation::NearestPoint({0, 0, 5}, 0.2f));
}

TEST_F(NavigationTest, WalksBetweenPreparedPlacesBuildNoGround) {
    AddWall({0, 0.5f, 8}, {6, 1, 0.5f});
    NavigationWorld& world = Use<NavigationWorld>();
    const Vec3 places[] = {{-5, 0, 14}, {5, 0, 2}, {0, 0, 0}};
    world.Prepare(places);
    // Taken after Prepare, so that a tile built later by a walk shows as a difference. The wall
    // stands across the first walk, which makes the way round it part of what must have been
    // prepared.
    const int prepared = world.BuiltTiles();
    EXPECT_GT(prepared, 0);
    const auto agent = AddAgent({-5, 0, 14});
    EXPECT_TRUE(agent->SetDestination({0, 0, 0}));
    EXPECT_TRUE(RunUntil([&] { return HasArrived(agent); }, 10));
    EXPECT_TRUE(agent->SetDestination({5, 0, 2}));
    EXPECT_TRUE(RunUntil([&] { return HasArrived(agent); }, 10));
    EXPECT_EQ(world.BuiltTiles(), prepared);
    // Ground that was not prepared is built when a walk first needs it.
    EXPECT_TRUE(agent->SetDestination({5, 0, 60}));
    // No frame runs after SetDestination, so the tiles are built within that call.
    EXPECT_GT(world.BuiltTiles(), prepared);
}

TEST_F(NavigationTest, ImpossibleWalksEndAsNearAsTheyCan) {
    // The wall is wider than the ground and its near face is at z = 7. Both goals, one behind it
    // and one far beyond the ground, are accepted, and the agent ends just short of that face and
    // stands still.
    AddWall({0, 2, 8}, {70, 4, 2});
    const auto agent = AddAgent({});
    for (const Vec3& goal : {Vec3(0, 0, 15), Vec3(0, 50, 1e6f)}) {
        EXPECT_TRUE(agent->SetDestination(goal));
        RunFor(3);
        EXPECT_NEAR(At(agent).z, 6.7f, 0.3f);
        EXPECT_LT(Length(agent->Velocity()), 0.01f);
    }
    // The ground ends at x = 30, so there is no mesh to start from and the destination is refused.
    const auto stranded = AddAgent({100, 0, 0});
    EXPECT_FALSE(stranded->IsOnMesh());
    EXPECT_FALSE(stranded->SetDestination({}));
}

TEST_F(NavigationTest, AStoppedOrDisabledAgentLeavesItsObjectAlone) {
    const auto agent = AddAgent({});
    agent->angularSpeed = 0;
    agent->stoppingDistance = 2;
    agent->SetDestination({10, 0, 0});
    // Stopping keeps the destination: once let go the agent walks on without being told again, and
    // ends 2 m short of x = 10.
    agent->SetStopped(true);
    RunFor(1);
    EXPECT_EQ(At(agent), Vec3());

    agent->SetStopped(false);
    RunFor(3);
    EXPECT_NEAR(At(agent).x, 8, 0.05f);
    // With an angular speed of 0 the rotation must be left exactly as it was.
    EXPECT_EQ(agent->GetTransform()->Rotation(), Quat());

    agent->SetEnabled(false);
    // 3 m above the ground a working agent would have reason to draw the object down; a disabled
    // one must not touch it.
    agent->GetTransform()->SetPosition({0, 3, 0});
    RunFor(1);
    EXPECT_EQ(At(agent), Vec3(0, 3, 0));
}

TEST_F(NavigationTest, ASteeringAgentGuidesABodyThatMovesItself) {
    AddWall({0, 1, 5}, {4, 2, 1});
    const auto agent = AddAgent({});
    const auto body = agent->GetTransform();
    agent->movesObject = false;
    agent->SetDestination({0, 0, 10});
    // The straight line is 10 m. Round a corner of the wall it is at least 2 * sqrt(2 * 2 + 4.5 *
    // 4.5) + 1, about 10.8, so the figure must follow the path.
    EXPECT_GT(agent->RemainingDistance(), 10.5f);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The test turns nothing itself: the body steps along its own forward, so its heading
            // has to come from the agent. The wished place goes in first, and the body takes what
            // NextPosition gives back.
            agent->SetNextPosition(body->Position() + body->Forward() * 3.0f * frameSeconds);
            body->SetPosition(agent->NextPosition());
            EXPECT_TRUE(Physics::OverlapSphere(At(agent) + axis::up, 0.05f).empty());
            return Distance(At(agent), agent->Destination()) < 0.3f;
        },
        5));
}

// What a crowd asks of the world: everyone whose room comes within reach, in the order they joined, and nobody far
// off; while they walk, are carried about, leave and come back.
TEST_F(NavigationTest, AgentsNearAPointAreAllThoseWithinReachInTheirOrder) {
    NavigationWorld& world = Use<NavigationWorld>();
    std::vector<Ref<NavigationAgent>> crowd;
    for (int i = 0; i < 60; ++i) {
        const float radius = std::array{0.35f, 0.9f, 0.0f}[i % 3];
        crowd.push_back(Spawn<NavigationAgent>(Format("NavigationAgent: {{radius: {}}}", radius)));
        crowd.back()->GetTransform()->SetPosition({Random::Float(-12.0f, 12.0f), 0, Random::Float(-12.0f, 12.0f)});
    }
    // The answer is held from two sides: whoever is returned must have a radius and lie within
    // reach + 2, and whoever is truly within reach must be there. A few agents too many are thus
    // allowed, a missing one is not.
    const auto check = [&] {
        for (int ask = 0; ask < 25; ++ask) {
            const Vec3 point(Random::Float(-13.0f, 13.0f), Random::Float(-1.0f, 1.0f), Random::Float(-13.0f, 13.0f));
            const float reach = Random::Float(0.0f, 2.5f);
            const auto near = world.AgentsNear(point, reach);
            // An agent's place in world.agents, as an iterator; comparing these tests the order of
            // the answer.
            const auto turn = [&](const NavigationAgent* agent) { return std::ranges::find(world.agents, agent); };
            EXPECT_TRUE(std::ranges::is_sorted(near, {}, turn));
            for (const NavigationAgent* agent : near) {
                EXPECT_NE(turn(agent), world.agents.end());
                EXPECT_GT(agent->radius, 0);
                EXPECT_LT(Length(Flat(agent->GetTransform()->Position() - point)), reach + 2);
            }
            for (const NavigationAgent* agent : world.agents) {
                const float distance = Length(Flat(agent->GetTransform()->Position() - point));
                const bool isWithinReach = agent->radius > 0 && distance <= reach + agent->radius;
                if (isWithinReach) {
                    EXPECT_THAT(near, testing::Contains(agent)) << "at " << distance;
                }
            }
        }
    };
    for (int frame = 0; frame < 40; ++frame) {
        for (int i = 0; i < std::ssize(crowd); ++i) {
            // The reference to crowd[9] is empty once its object is destroyed at frame 25.
            if (!crowd[i]) continue;
            const auto body = crowd[i]->GetTransform();
            // Some walk on their own, some are carried by the game, now and then far.
            if (i % 4 == 0 && frame % 10 == 0) crowd[i]->SetDestination({Random::Float(-10.0f, 10.0f), 0, 0});
            if (i % 4 == 1) body->SetPosition(body->Position() + Vec3(Random::Float(-0.3f, 0.3f), 0, 0.2f));
            if (i % 4 == 2 && frame % 7 == i % 7) body->SetPosition({Random::Float(-12, 12), 0, body->Position().z});
            if (i % 4 == 3) {
                const Vec3 next = body->Position() + Vec3(0.1f, 0, 0);
                crowd[i]->SetNextPosition(next);
                body->SetPosition(next);
            }
        }
        if (frame == 12) crowd[5]->SetEnabled(false);
        if (frame == 18) crowd[5]->SetEnabled(true);
        if (frame == 25) crowd[9]->DestroyObject();
        Frames();
        check();
        // Carried a little after others have asked, in the same frame.
        for (const auto& agent : crowd) {
            if (agent) agent->GetTransform()->SetPosition(At(agent) + Vec3(0.2f, 0, -0.1f));
        }
        // No frame has run since the agents were moved, so places remembered from the first check
        // would be out of date here.
        check();
    }
}

TEST_F(NavigationTest, TheSurfaceIsTheWalkableGroundLessItsMarginsAndWhatStandsOnIt) {
    // A deck 6 m by 4 m whose top is 2 m up, and a post on it; the ground below and the post's top are left out.
    AddWall({20, 1, 50}, {6, 2, 4});
    const auto post = AddWall({20, 2.5f, 50}, {1, 1, 1});
    NavigationWorld& navigation = Use<NavigationWorld>();
    const auto deck = [&navigation] {
        NavigationSurface top;
        const NavigationSurface surface = navigation.Surface();
        for (const Vec3& vertex : surface.vertices) {
            // The bounds leave out the ground at 0 and the top of the post at 3. Vertices come in
            // threes, so a count that does not divide by three would mean a triangle reaching over
            // a bound.
            if (vertex.y > 1 && vertex.y < 2.5f) top.vertices.push_back(vertex);
        }
        EXPECT_EQ(top.vertices.size() % 3, 0);
        for (const Vec3& vertex : top.vertices) EXPECT_NEAR(vertex.y, 2, 0.15f);
        return top.Area();
    };
    // Nothing has been prepared yet, so there is no surface to report.
    EXPECT_EQ(deck(), 0);

    // Edges fall on the cells of the mesh, so each may lie a cell out.
    const float margin = 0.25f, width = 6 - 2 * margin, depth = 4 - 2 * margin, hole = 1 + 2 * margin;
    navigation.Prepare(std::array{Vec3(20, 2, 50)});
    const float around = deck();
    post->SetActive(false);
    // Prepared again, so that the second reading is of ground built without the post.
    navigation.Prepare(std::array{Vec3(20, 2, 50)});
    const float whole = deck();
    // With margins of 0.25 the deck is 5.5 * 3.5 = 19.25 square metres and the hole 1.5 * 1.5 =
    // 2.25. The tolerance is the outline's length, 18 m and 6 m, times one cell.
    EXPECT_NEAR(whole, width * depth, 2 * (width + depth) * navigationCellSize);
    EXPECT_NEAR(whole - around, hole * hole, 4 * hole * navigationCellSize);
}

}  // namespace
}  // namespace duskline
