#include "engine/render/baking/light_baker.h"

#include "engine/render/models/model.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

/// A yard with a wall across it, 3 m high, and the sun low beyond the wall, at +z.
class LightBakerTest : public EngineTest {
protected:
    LightBakerTest() {
        AddFile("models/yard.yaml", R"(
parts:
  - {terrain: [20, 20], cells: [40, 40]}
  - {box: [6, 3, 0.4], base: true})");
        yard.Append(Asset<Model>::Find("yard")->GetMesh(), Mat4(1));
    }

    Mesh yard;
    const Vec3 toSun{0, 1, 2};
};

TEST_F(LightBakerTest, AWallShadesTheGroundBehindItFromTheSunAndTheSky) {
    const LightBaker baker(yard, toSun);
    const BakedSample behind = baker.AtSurface({0, 0, -0.8f}, axis::up);
    const BakedSample before = baker.AtSurface({0, 0, 2}, axis::up);
    const BakedSample open = baker.AtSurface({8, 0, -8}, axis::up);
    EXPECT_EQ(behind.sun, 0);
    EXPECT_EQ(before.sun, 1);
    EXPECT_EQ(open.sun, 1);
    EXPECT_LT(behind.sky, open.sky - 0.15f);
    EXPECT_LT(before.sky, open.sky);
    EXPECT_GT(open.sky, 0.95f);
    // Beside the wall's end the sun comes past it.
    EXPECT_EQ(baker.AtSurface({4.5f, 0, -0.8f}, axis::up).sun, 1);
}

TEST_F(LightBakerTest, AProbeInTheWallsShadeIsDarkerThanOneInTheSun) {
    const LightBaker baker(yard, toSun);
    const BakedSample shaded = baker.InAir({0, 1, -0.7f});
    const BakedSample sunny = baker.InAir({0, 1, 1.5f});
    EXPECT_EQ(shaded.sun, 0);
    EXPECT_EQ(sunny.sun, 1);
    EXPECT_LT(shaded.sky, 0.9f);
}

TEST_F(LightBakerTest, TheSameSceneryAndSunBakeTheSameLight) {
    const std::vector<BakedSample> once = LightBaker(yard, toSun).OfVertices(yard);
    EXPECT_EQ(LightBaker(yard, toSun).OfVertices(yard), once);
    EXPECT_TRUE(std::ranges::any_of(once, [](const BakedSample& light) { return light.sun == 0; }));
    EXPECT_NE(LightBaker(yard, {0, 1, -2}).OfVertices(yard), once);
}

TEST_F(LightBakerTest, AFacePartlyInTheSunKeepsItOnEveryCorner) {
    // A slab whose top is one face, half of it in the wall's shadow.
    AddFile("models/slab.yaml", "parts: [{box: [2, 0.1, 8], base: true, at: [0, 0, -2]}]");
    Mesh strip;
    strip.Append(Asset<Model>::Find("slab")->GetMesh(), Mat4(1));
    const std::vector<BakedSample> light = LightBaker(yard, toSun).OfVertices(strip);
    for (std::size_t i = 0; i < light.size(); ++i) {
        if (strip.vertices[i].normal.Unpacked().y > 0.9f) {
            EXPECT_EQ(light[i].sun, 1);
        }
    }
}

}  // namespace
}  // namespace duskline
