#include "engine/render/baking/light_baker.h"

#include <map>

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

TEST_F(LightBakerTest, GroundThatRunsOnUnderTheWallLetsNoSunThroughItToTheShadedSide) {
    const std::vector<BakedSample> light = LightBaker(yard, toSun).OfVertices(yard);
    // The ground's vertices by how far they lie before the wall: under it, just behind it, and before it.
    const std::map<float, float> sunAt{{0.0f, 0.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    const auto row = [](float z) { return std::abs(z - std::round(z * 2) / 2) < 0.01f ? std::round(z * 2) / 2 : 9.0f; };
    int checked = 0;
    for (std::size_t i = 0; i < light.size(); ++i) {
        const Vec3 at = yard.vertices[i].position;
        const auto expected = sunAt.find(row(at.z));
        if (at.y > 0.01f || std::abs(at.x) > 2 || expected == sunAt.end()) continue;
        EXPECT_EQ(light[i].sun, expected->second) << "at z " << at.z;
        ++checked;
    }
    EXPECT_GT(checked, 12);
}

TEST_F(LightBakerTest, AFacePartlyInTheSunKeepsItOnEveryCorner) {
    // A slab behind the wall whose top is one face, half of it in the wall's shadow and half beside it.
    AddFile("models/slab.yaml", "parts: [{box: [4, 0.1, 2], base: true, at: [3, 0, -3]}]");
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
