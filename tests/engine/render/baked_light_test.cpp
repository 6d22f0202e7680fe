#include "engine/render/baked_light.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

/// A level whose light has one vertex, dim, and probes on two rows: the far one in shade.
class BakedLightTest : public EngineTest {
protected:
    BakedLightTest() {
        LevelLight light;
        light.keys = {LevelLight::KeyOf(litVertex.position, litVertex.normal)};
        light.values = {{64, 0}};
        light.origin = {0, 0};
        light.spacing = 2;
        light.columns = 2;
        light.rows = 2;
        light.heights = {0.5f, 1.5f};
        light.probes = {{255, 255}, {255, 255}, {255, 255}, {255, 255}, {51, 0}, {51, 0}, {51, 0}, {51, 0}};
        const auto read = LevelLight::Read(light.Write());
        EXPECT_TRUE(read && read->keys == light.keys && read->probes == light.probes);
        AddFile("bakedlight/LightYard.light", light.Write());
        AddFile("lightmaps/yard.yaml", "scenes: [LightYard, LightElsewhere]");
        AddFile("scenes/LightYard.yaml", "- {name: Ground}");
    }

    inline static MeshVertex litVertex = [] {
        MeshVertex vertex;
        vertex.position = {1.0f / 3, 0, 2};
        vertex.normal = PackedDirection(axis::up);
        return vertex;
    }();
};

TEST_F(BakedLightTest, LightsTheVerticesAndFiguresOfTheLevelsThatAreLoaded) {
    BakedLight& baked = Use<BakedLight>();
    Scenes::LoadNow("LightYard");
    baked.Set({Asset<LightMap>::Find("yard")});
    EXPECT_EQ(baked.Count(), 1);

    MeshVertex elsewhere = litVertex;
    elsewhere.position.x += 0.2f;
    MeshVertex nudged = litVertex;
    nudged.position.z += 0.002f;
    std::vector<MeshVertex> vertices{litVertex, elsewhere, nudged};
    baked.LightVertices(vertices);
    EXPECT_EQ(vertices[0].normal.bytes[3], 95);
    EXPECT_EQ(vertices[0].hull.bytes[3], 127);
    EXPECT_EQ(vertices[1].normal.bytes[3], 0);
    EXPECT_EQ(vertices[2].normal.bytes[3], 95);

    // The probes wait to be recomputed; then a figure in the far row's shade is darker than one in the sun.
    EXPECT_EQ(baked.ProbeAt({1, 1, 0}), BakedSample{});
    baked.RecomputeProbes();
    EXPECT_EQ(baked.ProbeAt({0, 1, 0}), BakedSample{});
    EXPECT_LT(baked.ProbeAt({0, 1, 2}).sky, 0.25f);
    EXPECT_EQ(baked.ProbeAt({0, 1, 2}).sun, 0);
    EXPECT_GT(baked.ProbeAt({0, 1, 1}).sun, 0.4f);
    EXPECT_EQ(baked.ProbeAt({40, 1, 40}), BakedSample{});

    baked.Show(false);
    EXPECT_EQ(baked.ProbeAt({0, 1, 2}), BakedSample{});
    baked.Clear();
    baked.Show(true);
    EXPECT_EQ(baked.Count(), 0);
    EXPECT_EQ(baked.ProbeAt({0, 1, 2}), BakedSample{});
}

TEST_F(BakedLightTest, ProbesAndVerticesKeepTheirLightOnceTheVerticesLightIsLetGo) {
    BakedLight& baked = Use<BakedLight>();
    Scenes::LoadNow("LightYard");
    baked.Set({Asset<LightMap>::Find("yard")});
    ASSERT_TRUE(baked.HoldsVertexLight());
    baked.LetGoOfVertexLight();
    EXPECT_FALSE(baked.HoldsVertexLight());

    // Probes recomputed after the vertices' light went still have theirs.
    baked.RecomputeProbes();
    EXPECT_LT(baked.ProbeAt({0, 1, 2}).sky, 0.25f);
    EXPECT_GT(baked.ProbeAt({0, 1, 1}).sun, 0.4f);
    // Scenery lit anew reads it again, and the probes stay as they were.
    std::vector<MeshVertex> vertices{litVertex};
    baked.LightVertices(vertices);
    EXPECT_EQ(vertices[0].normal.bytes[3], 95);
    EXPECT_TRUE(baked.HoldsVertexLight());
    EXPECT_LT(baked.ProbeAt({0, 1, 2}).sky, 0.25f);
}

}  // namespace
}  // namespace duskline
