/*
 * Draws small scenes with FrameRenderer and checks pixels, draw counts and the copies kept of the
 * solids. The fixture sets a 100 by 100 screen and a camera at z = -5 that looks along +z over
 * black, so a spot that nothing covers reads as zero. ColorAt captures a picture and reads it
 * where the camera sees a point; Counts draws off screen and then reads the figures. Both draw a
 * frame, so a change to the scene, a light or the preset shows at the next call.
 */
#include "engine/render/frame_renderer.h"

#include <GLES3/gl3.h>

#include "engine/camera/camera.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"
#include "engine/render/models/model.h"
#include "engine/render/outline.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;

class FrameRendererTest : public EngineTest {
protected:
    FrameRendererTest() {
        runtime->SetScreenSize({100, 100});
        AddFile("models/cube.yaml", "{crease: 0, parts: [{box: 1, color: '808080'}]}");
        camera = Spawn<Camera>("{position: [0, 0, -5], Camera: {background: '#000000'}}");
    }

    /// The red, green and blue drawn where that point is.
    std::array<int, 3> ColorAt(Vec3 point) {
        const Picture picture = Use<FrameRenderer>().Capture();
        const Vec3 pixel = camera->WorldToScreen(point);
        // WorldToScreen counts y from the bottom and the picture's rows run from the top, so y =
        // 70 of 100 is row 29. The point must lie on the screen.
        const std::uint8_t* color =
            picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
        return {color[0], color[1], color[2]};
    }

    static DrawCounts Counts() {
        Use<FrameRenderer>().DrawOffscreen();
        return Use<FrameRenderer>().Counts();
    }

    Ref<Camera> camera;
};

TEST_F(FrameRendererTest, ARenderersPropertiesAndLayerAreItsOwn) {
    const auto flashing = Spawn<MeshRenderer>("{position: [1.5, 1, 0], MeshRenderer: {model: cube}}");
    Spawn("{position: [-1.5, 1, 1], layer: UI, MeshRenderer: {model: cube}}");
    // Both cubes share one model, so a colour stored there instead of on the renderer would turn
    // the other cube red too.
    flashing->properties.SetColor("_EmissionColor", {1, 0, 0});
    EXPECT_EQ(ColorAt({1.5f, 1, 0})[0], 255);
    EXPECT_NEAR(ColorAt({-1.5f, 1, 1})[0], 90, 40);

    camera->layers = LayerMask::Named({"UI"});
    EXPECT_THAT(ColorAt({1.5f, 1, 0}), ElementsAre(0, 0, 0));
    EXPECT_GT(ColorAt({-1.5f, 1, 1})[0], 50);
}

TEST_F(FrameRendererTest, SceneryIsMergedAndCulledAndMayStillMoveOrGo) {
    AddFile("models/row.yaml", "parts: [{box: 1, repeat: {count: 1000, step: [0, 0, -1]}}]");
    const auto root = Spawn(R"(
StaticScenery: {}
children:
  - {MeshRenderer: {model: cube}, copies: [{name: Left, position: [-2, 0, 0]}, {name: Right, position: [2, 0, 0]}]}
  - {position: [0, -2, 0], MeshRenderer: {model: row}})")
                          ->GetTransform();
    EXPECT_EQ(Counts().calls, 1);
    // At 12 triangles a box the row alone has 12,000, and nearly all of it lies behind the camera.
    // So few drawn shows that merged scenery is culled in pieces, not as a whole.
    EXPECT_LT(Counts().triangles, 2000);

    // The counts above have already drawn the merged scenery, so these changes have to reach
    // geometry that was merged before them. The old places must turn black as well.
    root->Find("Left")->SetPosition({-2, 2, 0});
    root->Find("Right")->SetActive(false);
    EXPECT_GT(ColorAt({-2, 2, 0})[0], 50);
    EXPECT_EQ(ColorAt({-2, 0, 0})[0], 0);
    EXPECT_EQ(ColorAt({2, 0, 0})[0], 0);
}

TEST_F(FrameRendererTest, SceneryCastsShadowsOnEveryPresetAndMoversAboveLow) {
    Spawn(R"(
children:
  - {rotation: [45, 0, 0], Light: {}}
  - {position: [0, 0, 2.5], scale: [9, 9, 1], MeshRenderer: {model: cube}}
  - {position: [-2, 1.5, 0], StaticScenery: {}, MeshRenderer: {model: cube}}
  - {position: [2, 1.5, 0], MeshRenderer: {model: cube}})");
    for (const RenderPreset preset : EnumValues<RenderPreset>()) {
        SCOPED_TRACE(EnumName(preset));
        Use<Graphics>().preset = preset;
        // The wall's face is at z = 2. Light falling at 45 degrees drops 2 m on its way there from
        // the cubes at z = 0, so their shadows land at y = 1.5 - 2 = -0.5, below each cube; x = 0
        // lies between them.
        const int sunlit = ColorAt({0, -0.5f, 2})[0];
        EXPECT_LT(ColorAt({-2, -0.5f, 2})[0], sunlit - 25);
        // Compares two truths: above Low the moving cube must cast a shadow, and on Low it must
        // not.
        EXPECT_EQ(ColorAt({2, -0.5f, 2})[0] < sunlit - 25, preset != RenderPreset::Low);
    }
}

TEST_F(FrameRendererTest, OnLowStillSceneryKeepsItsCoarseDetailAsTheCameraComesNear) {
    AddFile("models/post.yaml", "parts: [{box: 1, bevel: 0.1}]");
    Spawn("{StaticScenery: {}, children: [{MeshRenderer: {model: post}}]}");
    const int full = Asset<Model>::Find("post")->GetMesh().TriangleCount();
    const int coarse = Asset<Model>::Find("post")->GetMesh(Detail::Coarse).TriangleCount();
    ASSERT_LT(coarse, full);
    // At 100 pixels a pixel covers about 12 mm a metre: coarse beyond about 2.6 m.
    Use<Graphics>().coarsePixel = 0.03f;
    for (const RenderPreset preset : EnumValues<RenderPreset>()) {
        SCOPED_TRACE(EnumName(preset));
        Use<Graphics>().preset = preset;
        // Puts the camera back, as the round before left it near. The box's front is at z = -0.5,
        // so it is 4.5 m away from here and 1 m from the second place, on either side of the 2.6 m
        // limit.
        camera->GetTransform()->SetPosition({0, 0, -5});
        EXPECT_EQ(Counts().triangles, coarse);
        camera->GetTransform()->SetPosition({0, 0, -1.5f});
        EXPECT_EQ(Counts().triangles, preset == RenderPreset::Low ? coarse : full);
    }
}

TEST_F(FrameRendererTest, ACrowdIsDrawnCoarserOnlyAsFarAsTheTriangleBudgetNeeds) {
    AddFile("models/ball.yaml", "parts: [{sphere: 0.5, sides: 16}]");
    for (int i = 0; i < 8; ++i) Spawn(Format("{{position: [0, 0, {}], MeshRenderer: {{model: ball}}}}", 2 * i));
    const int whole = Counts().triangles;
    // The balls must all be at full detail to begin with, or the fractions of `whole` below would
    // say nothing.
    ASSERT_EQ(whole, 8 * Asset<Model>::Find("ball")->GetMesh().TriangleCount());

    Use<Graphics>().triangleBudget = whole / 2;
    EXPECT_LE(Counts().triangles, whole / 2);
    // The lower limit catches a renderer that makes the whole crowd as coarse as it can instead of
    // stopping once the budget is met.
    EXPECT_GT(Counts().triangles, whole / 3);
    // Zero means no budget, not an empty one.
    Use<Graphics>().triangleBudget = 0;
    EXPECT_EQ(Counts().triangles, whole);
}

TEST_F(FrameRendererTest, ASpotLightsOnlyWhatIsInItsConeAndStillSceneryPerVertexOnLow) {
    // Made of 81 tiles so that the wall has vertices inside the cone. Light worked out per vertex
    // would miss a single large box, whose corners all lie outside it.
    AddFile("models/tiles.yaml",
            "{crease: 0, parts: [{box: [1, 1, 0.2], at: [-4, -4, 0], color: '808080', "
            "repeat: [{count: 9, step: [1, 0, 0]}, {count: 9, step: [0, 1, 0]}]}]}");
    Spawn("{position: [0, 0, 3], StaticScenery: {}, children: [{MeshRenderer: {model: tiles}}]}");
    // This cube is 0.85 m off the spot's axis and inside the cone; the next is 4.2 m off and
    // outside it, so it must not be counted as lit.
    Spawn("{position: [0.6, 0.6, 1], scale: 0.3, MeshRenderer: {model: cube}}");
    Spawn("{position: [-3, 3, 1], scale: 0.3, MeshRenderer: {model: cube}}");
    const auto spot = Spawn<Light>(
        "{position: [0, 0, -5], Light: {kind: Spot, color: '#ffffff', intensity: 3, range: 20, angle: 30}}");
    for (const RenderPreset preset : EnumValues<RenderPreset>()) {
        SCOPED_TRACE(EnumName(preset));
        Use<Graphics>().preset = preset;
        spot->SetEnabled(false);
        // Measured again for each preset with the spot off, so that the comparisons below see only
        // what the spot adds.
        const int unlit = ColorAt({0, 0, 2.9f})[0];
        spot->SetEnabled(true);
        EXPECT_GT(ColorAt({0, 0, 2.9f})[0], unlit + 40);
        EXPECT_LT(ColorAt({3.5f, -3.5f, 2.9f})[0], unlit + 5);
        // The cube in the cone, and on the finer presets the wall.
        EXPECT_EQ(Counts().litPerPixel, preset == RenderPreset::Low ? 1 : 2);
    }
}

TEST_F(FrameRendererTest, OnLowSceneryThatFewerLampsReachIsDrawnByAProgramMadeAlready) {
    Use<Graphics>().preset = RenderPreset::Low;
    AddFile("models/slab.yaml", "{crease: 0, parts: [{box: [8, 8, 0.2], color: '808080'}]}");
    Spawn("{position: [0, 0, 3], StaticScenery: {}, children: [{MeshRenderer: {model: slab}}]}");
    const std::string lamp = "{position: [0, 0, -5], Light: {kind: Point, color: '#ffffff', intensity: 2, range: 20}}";
    const auto first = Spawn<Light>(lamp), second = Spawn<Light>(lamp);
    const Vec3 point{0.5f, 0.5f, 2.9f};
    // The programs compiled for the first frame with these lamps, and the colour drawn.
    const auto lamps = [&](bool one, bool two) {
        first->SetEnabled(one);
        second->SetEnabled(two);
        // Read before ColorAt, which draws another frame: by then the programs would exist already
        // and the count would miss them.
        const int compiled = Counts().compiled;
        return std::pair(compiled, ColorAt(point)[0]);
    };
    // Dark first, then both lamps, so that the programs for none and for two exist before the
    // later calls expect nothing to be compiled. The check above zero shows that the count does
    // register new programs.
    const auto [compiledFirst, unlit] = lamps(false, false);
    EXPECT_GT(compiledFirst, 0);
    const int both = lamps(true, true).second;
    EXPECT_GT(both, unlit + 40);
    // The program for two lamps draws one, with the other dark; none still has its own.
    const auto [compiledForOne, one] = lamps(true, false);
    EXPECT_EQ(compiledForOne, 0);
    EXPECT_GT(one, unlit + 20);
    EXPECT_LT(one, both - 10);
    EXPECT_EQ(lamps(false, false), std::pair(0, unlit));
}

TEST_F(FrameRendererTest, AnOutlineSurroundsTheModelsBelowItWhileEnabled) {
    const auto outline =
        Spawn<Outline>("{Outline: {color: '#00ff00', width: 60}, children: [{MeshRenderer: {model: cube}}]}");
    // Seen from the camera, the cube's front edge covers x up to 0.5 * 5 / 4.5 = 0.56 at this
    // depth, so 0.65 lies outside the cube and only the outline can colour it.
    EXPECT_THAT(ColorAt({0.65f, 0, 0}), ElementsAre(0, 255, 0));
    // The middle of the cube must keep its grey and not be painted over by the outline.
    EXPECT_LT(ColorAt({})[1], 200);
    outline->SetEnabled(false);
    EXPECT_EQ(ColorAt({0.65f, 0, 0})[1], 0);
}

TEST_F(FrameRendererTest, ASkinIsDrawnAndCulledWhereItsBonesAre) {
    // The box is modelled at x = 50, where the Hand bone also starts, so the loaded pose leaves it
    // far out of view.
    AddFile("models/fist.yaml", "parts: [{box: 1, at: [50, 0, 0], bone: Hand}]");
    const auto figure = Spawn("children: [{SkinnedRenderer: {model: fist}}, {name: Hand, position: [50, 0, 0]}]");
    EXPECT_EQ(Counts().calls, 0);
    // Moving the bone carries the box into view. Culling by the model's own bounds, still around x
    // = 50, would drop it.
    figure->GetTransform()->Find("Hand")->SetPosition({1, 2, 0});
    EXPECT_GT(ColorAt({1, 2, 0})[0], 50);
}

TEST_F(FrameRendererTest, ASpriteShowsItsFilledShare) {
    AddFile("sprites/bar.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/></svg>)");
    // The bar runs from x = -2 to 2, so a quarter of it ends at -1: -1.5 is filled and -0.5 is
    // empty.
    Spawn("{position: [0, 2, 0], SpriteRenderer: {sprite: bar, size: [4, 1], properties: {_FillAmount: 0.25}}}");
    Spawn("SpriteRenderer: {sprite: bar, size: 2, fill: Radial, properties: {_FillAmount: 0.3}}");
    EXPECT_EQ(ColorAt({-1.5f, 2, 0})[2], 255);
    EXPECT_EQ(ColorAt({-0.5f, 2, 0})[2], 0);
    EXPECT_EQ(ColorAt({0.7f, 0.7f, 0})[2], 255);
    EXPECT_EQ(ColorAt({0.5f, -0.7f, 0})[2], 0);
    // The two sprites differ in fill, size and properties and must still share one draw call.
    EXPECT_EQ(Counts().calls, 1);
}

TEST_F(FrameRendererTest, DrawingTheSameFrameTwiceGivesTheSamePicture) {
    Spawn("{SceneAtmosphere: {sky: skies/night}, ParticleEmitter: {effect: explosion, playOnEnable: true}}");
    const Picture before = Use<FrameRenderer>().Capture();
    RunFor(0.2f);
    const Picture first = Use<FrameRenderer>().Capture();
    // Time has to change the picture, or the equality below would hold for a scene that never
    // moves. It also means that capturing must not itself advance the effect.
    EXPECT_TRUE(first.pixels != before.pixels);
    EXPECT_TRUE(first.pixels == Use<FrameRenderer>().Capture().pixels);
}

/// The red, green and blue of a colour texture at a pixel, counted from the bottom left.
std::array<int, 3> TexelAt(const GpuTexture& texture, int x, int y) {
    GLuint reader = 0;
    // OpenGL ES has no call that reads a texture's pixels directly, so the texture is attached to
    // a framebuffer made for this one read. Framebuffer 0 is bound when the function returns.
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    std::array<std::uint8_t, 4> texel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, texel.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &reader);
    return {texel[0], texel[1], texel[2]};
}

TEST_F(FrameRendererTest, TheSolidsColourAndDepthAreCopiedOnlyForACameraThatRequiresThem) {
    Spawn("{position: [1.5, 0, 0], MeshRenderer: {model: cube, properties: {_EmissionColor: '#ff0000'}}}");
    AddFile("sprites/blue.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00f"/></svg>)");
    Spawn("{position: [-1.5, 0, -1], SpriteRenderer: {sprite: blue, size: 1}}");
    const FrameRenderer& frames = Use<FrameRenderer>();
    const Vec3 solid = camera->WorldToScreen({1.5f, 0, 0});
    const Vec3 flat = camera->WorldToScreen({-1.5f, 0, -1});
    // Shows that the sprite is on the screen, so that its absence from the copy later means
    // something. It also draws the frame after which both copies must be null.
    ASSERT_EQ(ColorAt({-1.5f, 0, -1})[2], 255);
    EXPECT_EQ(frames.OpaqueColor(), nullptr);
    EXPECT_EQ(frames.OpaqueDepth(), nullptr);

    camera->requiresOpaqueColor = true;
    // The copies follow the camera's flags only when a frame is drawn, so each change of a flag is
    // followed by a draw. The pointers are fetched again afterwards, since a copy can come and go.
    Counts();
    ASSERT_NE(frames.OpaqueColor(), nullptr);
    EXPECT_EQ(frames.OpaqueDepth(), nullptr);
    EXPECT_EQ(frames.OpaqueColor()->Width(), 100);
    // The solid is in the copy; the sprite, drawn after the solids, is not.
    EXPECT_EQ(TexelAt(*frames.OpaqueColor(), int(solid.x), int(solid.y))[0], 255);
    EXPECT_EQ(TexelAt(*frames.OpaqueColor(), int(flat.x), int(flat.y))[2], 0);

    camera->requiresDepth = true;
    Counts();
    EXPECT_NE(frames.OpaqueColor(), nullptr);
    ASSERT_NE(frames.OpaqueDepth(), nullptr);
    EXPECT_EQ(frames.OpaqueDepth()->Height(), 100);

    camera->requiresOpaqueColor = false;
    camera->requiresDepth = false;
    Counts();
    EXPECT_EQ(frames.OpaqueColor(), nullptr);
    EXPECT_EQ(frames.OpaqueDepth(), nullptr);
}

TEST_F(FrameRendererTest, AModelPictureIsFramedOnATransparentGround) {
    // Tiny and far from the origin, so the picture has to be framed by the model's bounds. The
    // ball then fills most of the 32 rows, while column 8 of 64 stays empty beside it.
    AddFile("models/far_ball.yaml", "parts: [{sphere: 0.01, at: [7, 3, 1]}]");
    const Picture icon = ModelPicture{Asset<Model>::Find("far_ball")}.Render(64, 32);
    EXPECT_EQ(icon.At(32, 4)[3], 255);
    EXPECT_EQ(icon.At(32, 27)[3], 255);
    EXPECT_EQ(icon.At(8, 16)[3], 0);
}

}  // namespace
}  // namespace duskline
