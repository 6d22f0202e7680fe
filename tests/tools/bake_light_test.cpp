#include "bake-light/level_bake.h"

#include "engine/render/baking/face_splitter.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/drawing/scenery_batch.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

/// A yard with a low cover, whose look is picked as it is made, and a set's entrance, whose props are picked as it
/// starts: both from the game's random stream, which stands wherever play has left it.
class BakeLightTest : public EngineTest {
protected:
    BakeLightTest() {
        AddFile("scenes/PickedYard.yaml", R"(
- {from: sets/industrial/entrance}
- {from: level/low_cover, position: [1, 0, 6]}
- {position: [24, 0, 6], StaticScenery: {}, children: [{MeshRenderer: {model: slab}}, {MeshRenderer: {model: bin}}]})");
        // A slab of yard, coarse enough to be split on Low as well as on Medium, with a bin on it.
        AddFile("models/slab.yaml", "parts: [{quad: [10, 10], axis: y}]");
        AddFile("models/bin.yaml", "parts: [{box: [0.8, 1, 0.8], base: true, at: [2, 0, 1]}]");
    }

    /// The corners of the still scenery that the game would merge now, at both details and with its ground split as
    /// each of Low and Medium splits it, that the bake has no light for.
    static int Unlit(const LevelLight& light) {
        DrawList list({});
        for (const auto& renderer : Scenes::FindAll<MeshRenderer>()) {
            if (renderer->IsLive()) list.Collect(*renderer);
        }
        std::vector<MeshDraw> merged;
        std::ranges::copy_if(list.meshes, std::back_inserter(merged), CanMerge);
        int unlit = 0;
        for (const RenderPreset preset : {RenderPreset::Low, RenderPreset::Medium}) {
            Use<Graphics>().preset = preset;
            const FaceSplitter splitter = FaceSplitter::ForDrawing(merged);
            for (const MeshDraw& draw : merged) {
                for (const Detail detail : {Detail::Full, Detail::Coarse}) {
                    Mesh mesh;
                    splitter.Append(mesh, draw, detail);
                    for (const MeshVertex& vertex : mesh.vertices) unlit += !light.Find(vertex.position, vertex.normal);
                }
            }
        }
        return unlit;
    }
};

TEST_F(BakeLightTest, LightsWhicheverLooksThePlayPicks) {
    Random::Stream() = RandomStream(1);
    const LevelBake bake = BakeLevel("", "PickedYard");
    ASSERT_FALSE(bake.light.keys.empty());
    EXPECT_TRUE(std::ranges::is_sorted(bake.light.keys));
    for (const std::uint64_t seed : {1, 2, 3, 5, 8, 13}) {
        Random::Stream() = RandomStream(seed);
        Scenes::LoadNow("PickedYard");
        Frames(2);
        EXPECT_EQ(Unlit(bake.light), 0) << "with the stream at " << seed;
        Scenes::Unload("PickedYard");
        Frames(2);
    }
    // The same content bakes the same light, when the bake starts from the same stream, as the tool always does.
    Random::Stream() = RandomStream(1);
    const LevelBake again = BakeLevel("", "PickedYard");
    EXPECT_EQ(again.light.keys, bake.light.keys);
    EXPECT_EQ(again.light.values, bake.light.values);
}

}  // namespace
}  // namespace duskline
