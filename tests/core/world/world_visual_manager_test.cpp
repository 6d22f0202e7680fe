/*
 * Checks when the look of a world swaps the baked light maps. Applying a look first clears the
 * maps in force and puts its own in about a fifth of a second later, and destroying the manager
 * clears them again. The map count tells these stages apart: 1 for the earlier map, 0 in between,
 * 2 for the look.
 */
#include "core/world/world_visual_manager.h"

#include "engine/render/baked_light.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class WorldVisualManagerTest : public EngineTest {
protected:
    WorldVisualManagerTest() {
        AddFile("lightmaps/test_before.yaml", "scenes: []");
        AddFile("lightmaps/test_first.yaml", "scenes: []");
        AddFile("lightmaps/test_second.yaml", "scenes: []");
        AddFile("data/looks/test_look.yaml", R"(
VisualType: Scifi
Skybox: skies/ice
FogColor: "#7a9ed0"
FogIntensityClose: 10
FogIntensityFar: 150
DirectionalLightColor: "#ffffff"
DirectionalLightIntensity: 1
LightMapTextures: [test_first, test_second])");
    }

    static Ref<SceneObject> SpawnManager() {
        return Spawn("WorldVisualManager: {CurrentWorldVisualType: Scifi, worldVisualDataList: [looks/test_look]}");
    }
};

TEST_F(WorldVisualManagerTest, ClearsTheLightMapsWhenItAppliesTheLookAndPutsItsOwnInForceAFifthOfASecondLater) {
    BakedLight& baked = Use<BakedLight>();
    baked.Set({Asset<LightMap>::Find("test_before")});
    const Ref<SceneObject> manager = SpawnManager();
    // The earlier map outlives the first frame, as the look is applied in the second.
    Frames(1);
    EXPECT_EQ(baked.Count(), 1);
    Frames(1);
    EXPECT_EQ(baked.Count(), 0);
    RunFor(0.15f);
    EXPECT_EQ(baked.Count(), 0);
    // The checks stand on both sides of the delay, at about 0.15 and 0.25 seconds after the
    // clearing.
    RunFor(0.1f);
    EXPECT_EQ(baked.Count(), 2);

    manager->DestroyObject();
    Frames(1);
    EXPECT_EQ(baked.Count(), 0);
}

TEST_F(WorldVisualManagerTest, ALookAppliedAgainClearsItsLightMapsUntilTheyAreLoadedAgain) {
    const Ref<SceneObject> manager = SpawnManager();
    RunFor(0.5f);
    ASSERT_EQ(Use<BakedLight>().Count(), 2);
    manager->Get<WorldVisualManager>()->OnUpdateData();
    // The maps are gone as soon as OnUpdateData returns, without a frame in between.
    EXPECT_EQ(Use<BakedLight>().Count(), 0);
    RunFor(0.25f);
    EXPECT_EQ(Use<BakedLight>().Count(), 2);
}

}  // namespace
}  // namespace duskline
