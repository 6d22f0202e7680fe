/*
 * Builds models from short YAML recipes and checks the meshes that come out: volume, placement,
 * colours, coarser details, bones and error messages. Build writes a recipe to a file and loads it
 * through Asset, so parsing is tested along with the shapes. Tests that need nested models, other
 * details or a skin add files under names of their own. Most tests run a table of recipes with
 * expected results, and name the recipe when one fails.
 */
#include "engine/render/models/model.h"

#include "engine/render/skinned_renderer.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    Mesh Build(const std::string& recipe) {
        // A new name for each call keeps one recipe from standing in for another under the same
        // file name.
        const std::string name = "test" + std::to_string(++count);
        AddFile("models/" + name + ".yaml", recipe);
        return Asset<Model>::Find(name)->GetMesh();
    }

    int count = 0;
};

/// Negative for a mesh that is inside out, and wrong for one with a hole. Also checks that normals agree with faces.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift changes nothing for a closed mesh. For an open one it moves the faces off the
        // planes through the origin, where a missing face would count as zero: a box without its
        // bottom at y = 0 would otherwise still measure right.
        const auto at = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 2, 1); };
        const Vec3 normal = Cross(at(1) - at(0), at(2) - at(0));
        EXPECT_GE(Dot(normal, mesh.vertices[mesh.indices[i]].normal.Unpacked()), -1e-6f);
        // Adds the signed volume of the tetrahedron between the origin and the face. Faces turned
        // towards the origin subtract, which leaves the volume enclosed.
        volume += Dot(normal, at(0)) / 6;
    }
    return volume;
}

TEST_F(ModelTest, EveryShapeIsClosedAndFacesOutward) {
    // The volumes are worked out by hand. The half ring is (pi - 0.25 pi) / 2 = 0.375 pi. The
    // torus has a six-sided tube of area 2.598, carried round a circle of length 4 pi. The box
    // with a negative scale would come out inside out if its faces were not turned back, and
    // mirroring in x and z makes four of it.
    const std::pair<const char*, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1", 7.885f},
        {"box: 2, taper: [1, 0]", 4},
        {"box: 1, scale: [-1, 1, 1], at: [2, 0, 0], mirror: xz", 4},
        {"sphere: 1, sides: 64", 4 * pi / 3},
        {"sphere: 1, sides: 64, dome: true", 2 * pi / 3},
        {"cylinder: [1, 3, 0], sides: 64, axis: x", pi},
        {"cylinder: [1, 1], sides: 64, hollow: 0.5, arc: 180", 0.375f * pi},
        {"lathe: [[1, 1], [1, 0]], sides: 64", pi},
        {"torus: [2, 1], sides: 64", 4 * pi * 2.598f},
        {"limb: [[0, 0, 0, 1], [0, 0, 2, 1]], sides: 64, ends: flat, squash: 0.5", pi},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, axis: x", 6},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        // One percent leaves room for 64 flat sides, which enclose about 0.2 percent less than a
        // circle.
        EXPECT_NEAR(Volume(Build(std::string("parts: [{") + part + "}]")), volume, 0.01f * volume);
    }
}

TEST_F(ModelTest, PartsAreLaidPlacedAndCopiedAsDocumented) {
    // In the first case the two repeats multiply: z reaches 1 + 2 * 4 = 9 and y reaches 2 + 3 = 5.
    // In the second, `at` is applied before the place, which turns z = 5 into x = 5 and doubles it
    // to 10, so the box spans 8 to 12. Four-sided lathes have their corners at 45 degrees, hence
    // 0.707.
    const std::pair<const char*, Bounds> cases[] = {
        {"box: 2, base: true, at: [5, 0, 0], repeat: [{count: 3, step: [0, 0, 4]}, {count: 2, step: [0, 3, 0]}]",
         {{4, 0, -1}, {6, 5, 9}}},
        {"box: 2, at: [0, 0, 5], places: [[0, 1, 0, 90, 2]]", {{8, -1, -2}, {12, 3, 2}}},
        {"extrude: [[0, 0], [3, 0], [0, 1]], depth: 2, axis: x", {{-1, 0, 0}, {1, 1, 3}}},
        {"extrude: [[0, 0], [3, 0], [0, 4]], depth: 2, axis: y", {{0, -1, 0}, {3, 1, 4}}},
        {"lathe: [[1, 0], [0, 5]], sides: 4, axis: z", {{-0.707f, -0.707f, 0}, {0.707f, 0.707f, 5}}},
        {"lathe: [[1, 0], [0, 5]], sides: 4, axis: x", {{0, -0.707f, -0.707f}, {5, 0.707f, 0.707f}}},
    };
    for (const auto& [part, expected] : cases) {
        const Bounds bounds = Build(std::string("parts: [{") + part + "}]").Measure();
        EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 0.01f) << part;
    }
}

TEST_F(ModelTest, APaletteSwapReachesNestedModelsAndKeepsShades) {
    AddFile("models/plank.yaml", "{palette: {wood: ff0000}, parts: [{quad: 1, color: wood*0.5}]}");
    AddFile("models/fence.yaml", "parts: [{model: plank}]");
    // The swap passes through fence, which has no palette, to plank. There wood*0.5 becomes half
    // of moss: 255 / 2, rounded to 128.
    EXPECT_THAT(Build("{palette: {moss: 00ff00}, parts: [{model: fence, palette: {wood: moss}}]}").vertices[0].color,
                ElementsAre(0, 128, 0));
    // The same fence without a swap must still be red, so the swap above cannot have been written
    // into the shared models.
    EXPECT_THAT(Build("parts: [{model: fence}]").vertices[0].color, ElementsAre(128, 0, 0));
}

TEST_F(ModelTest, CoarserMeshesKeepEveryPieceAndBoneWithFewerTriangles) {
    AddFile("models/coarse.yaml", R"(
parts:
  - {sphere: 0.2, bone: Head}
  - {sphere: 0.02, at: [0, 2, 0], bone: Eye}
  - {box: 1, bevel: 0.1, rough: 0.02, places: [[0, 0, 0], [3, 0, 0]], vary: 0.3}
  - {limb: [[0, 0, 0, 0.1], [0, 1, 0, 0.1]], bone: [Arm, Hand], mirror: x}
  - {box: 1, at: [0, 5, 0], vary: 0.3, places: [[0, 0, 0], [1, 0, 0]]})");
    const auto model = Asset<Model>::Find("coarse");
    const Mesh& full = model->GetMesh();
    const Mesh& coarse = model->GetMesh(Detail::Coarse);
    ASSERT_NE(&full, &coarse);
    EXPECT_LT(coarse.TriangleCount(), full.TriangleCount() / 2);
    EXPECT_EQ(coarse.pieceCount, full.pieceCount);
    EXPECT_EQ(coarse.bones, full.bones);
    // Copies are shaded alike at either detail, though the rough shapes before them drew fewer dice.
    const auto lastColour = [](const Mesh& mesh) { return mesh.vertices.back().color; };
    // The last vertex belongs to the last copy of the plain boxes, which come after the rough
    // ones, so a random sequence that had shifted would show in its colour.
    EXPECT_EQ(lastColour(coarse), lastColour(full));
    EXPECT_GT(Volume(coarse), 0.9f * Volume(full));

    // Far away, round shapes have four sides and the smallest shapes are gone, but not their bones.
    const Mesh& far = model->GetMesh(Detail::Far);
    EXPECT_LT(far.TriangleCount(), coarse.TriangleCount() * 3 / 4);
    EXPECT_EQ(far.bones, full.bones);
    // The eye is the only part near y = 2. The test goes through the indices, so it looks at the
    // corners that triangles use.
    EXPECT_TRUE(std::ranges::none_of(far.indices,
                                     [&](std::uint32_t i) { return std::abs(far.vertices[i].position.y - 2) < 0.1f; }));

    AddFile("models/plain.yaml", "parts: [{box: 1}, {quad: 2}]");
    const auto boxes = Asset<Model>::Find("plain");
    // Compares addresses: the two calls must return the very same mesh.
    EXPECT_EQ(&boxes->GetMesh(Detail::Coarse), &boxes->GetMesh()) << "a coarse mesh that saves nothing is not kept";
}

TEST_F(ModelTest, FaultsNameTheirLine) {
    AddFile("models/loop.yaml", "parts:\n- model: loop");
    const std::pair<const char*, const char*> cases[] = {
        {"box: 1, color: teal", "teal"},
        {"box: 1, sides: 4", "sides"},
        {"cylinder: [1]", "expected [r, h]"},
        {"limb: [[0, 0, 0, 1], [0, 1, 0, 1], [0, 2, 0, 1]], bone: [A, B]", "one for each point"},
        {"model: nothing", "no model named"},
        {"model: loop", "includes itself"},
    };
    for (const auto& [part, words] : cases) {
        // The part goes on the recipe's second line, which is where the expected ".yaml:2" comes
        // from.
        Build(std::string("parts:\n- {") + part + "}");
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(words)))) << part;
    }
}

TEST_F(ModelTest, MirroredPartsFollowTheOtherSidesBoneFromTheLoadedPose) {
    AddFile("models/arms.yaml", "parts: [{box: 0.1, at: [2, 1, 0], bone: RightArm, mirror: x}]");
    const auto figure = Spawn(R"(
position: [0, 0, 10]
children:
  - {name: Skin, SkinnedRenderer: {model: arms}}
  - {name: RightArm, position: [1, 1, 0], rotation: [0, 40, 0]}
  - {name: LeftArm, position: [-1, 1, 0]})");
    const auto skin = figure->GetInChildren<SkinnedRenderer>();
    ASSERT_THAT(skin->model->GetMesh().bones, ElementsAre("RightArm", "LeftArm"));
    // The matrices for the mesh's bones start at index 1, so 1 is RightArm and 2 is LeftArm.
    const auto moved = [&](int bone, Vec3 point) { return Vec3(skin->Pose()[bone] * Vec4(point, 1)); };

    const auto left = figure->GetTransform()->Find("LeftArm");
    left->SetLocalEuler({0, 90, 0});
    // RightArm has not moved since loading, so its own turn of 40 degrees must not show; only the
    // figure's 10 m along z does.
    EXPECT_LT(Distance(moved(1, {2, 1, 0}), {2, 1, 10}), 1e-4f);
    // The point is 1 m from the bone along -x. The quarter turn swings that to +z: (-1, 1, 0 + 1 +
    // 10).
    EXPECT_LT(Distance(moved(2, {-2, 1, 0}), {-1, 1, 11}), 1e-4f);
    left->SetActive(false);
    // Two different points landing on one spot means that an inactive bone shrinks its part to
    // nothing.
    EXPECT_EQ(moved(2, {-2, 1, 0}), moved(2, {5, 5, 5}));
}

}  // namespace
}  // namespace duskline
