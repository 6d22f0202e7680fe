/*
 * Draws user interface trees to a picture and checks single pixels or counts of lit ones, along
 * with draw calls and atlas pages. A test shows or spawns its elements, calls Draw to capture a
 * frame, then reads that picture through At or LitPixels. The picture does not follow later
 * changes, so Draw must be called again after each.
 */
#include "engine/content/content_files.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/drawing/ui_atlas.h"
#include "ui_test.h"

namespace duskline {
namespace {

class UiDrawingTest : public UiTest {
protected:
    void Draw() { picture = Use<FrameRenderer>().Capture(); }

    /// Red, green and blue at so many pixels from the middle of the screen.
    Vec3 At(int x, int y) const {
        // Rows count downwards while y points up, hence the minus.
        const std::uint8_t* pixel = picture.At(270 + x, 479 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    int LitPixels() const {
        int count = 0;
        // Four bytes make a pixel, and only the first, red, is looked at.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) count += picture.pixels[i] > 128;
        return count;
    }

    Picture picture;
};

MATCHER_P3(IsColor, r, g, b, "") {
    // Leaves room for rounding in blending.
    return Distance(arg, Vec3(r, g, b)) < 4;
}

TEST_F(UiDrawingTest, MasksGroupsAndGreyscaleShapeThePicture) {
    Show(R"([{UiRect: {size: 200}, UiMask: {}, UiGroup: {alpha: 0.5}, children: [
                {UiRect: {size: 600}, rotation: [0, 0, 30], UiImage: {color: "#FF0000"}}]},
             {UiRect: {at: [0, 400]}, UiImage: {sprite: kit/circle, color: "#00FF00", greyscale: true}}])");
    Draw();
    // Two canvas units make a pixel here, so the mask of 200 ends 50 pixels from the middle: 48 is
    // inside and 52 outside. Half alpha turns 255 into 128.
    EXPECT_THAT(At(48, 48), IsColor(128, 0, 0));
    EXPECT_THAT(At(52, 0), IsColor(0, 0, 0));
    // Green's share of brightness is about 0.587, and 255 times that is 150.
    EXPECT_THAT(At(0, 200), IsColor(150, 150, 150));
}

TEST_F(UiDrawingTest, FillsGrowTheirWay) {
    struct Case {
        const char* image;
        /// Top right, bottom right, bottom left, top left.
        const char* lit;
    };
    const Case cases[] = {{"fill: 0.5, fillDirection: Right", "..##"},
                          {"fill: 0.5, fillDirection: Down", "#..#"},
                          {"fill: 0.25, fillDirection: Clockwise", "#..."},
                          {"fill: 0.75, fillDirection: Clockwise", "###."},
                          {"fill: 0.75, fillDirection: CounterClockwise", ".###"}};
    for (const Case& test : cases) {
        const auto canvas =
            Spawn(Format("{{from: ui/canvas, children: [{{UiRect: {{}}, UiImage: {{{}}}}}]}}", test.image));
        Draw();
        std::string lit;
        // One probe in each quarter, clockwise from the top right as in Case. A clockwise fill of
        // 0.25 lights only the first: "#...".
        for (Vec3 color : {At(10, 10), At(10, -10), At(-10, -10), At(-10, 10)}) lit += color.r > 128 ? '#' : '.';
        EXPECT_EQ(lit, test.lit) << test.image;
        // Otherwise this canvas would still be drawn in the next case.
        canvas->SetActive(false);
    }
}

TEST_F(UiDrawingTest, OnlyTheVisibleCharactersAreDrawn) {
    Show("[{from: ui/title, with: {text: \"H<color=white>HHH\"}}]");
    Draw();
    const int all = LitPixels();
    // Two of the four letters. The colour tag must not count as characters.
    Named<UiText>("Title")->SetVisibleCharacters(2);
    Draw();
    EXPECT_GT(all, 400);
    // The letters are alike, so half of them light about half the pixels, give or take a tenth of
    // all.
    EXPECT_NEAR(LitPixels(), all / 2, all / 10);
}

TEST_F(UiDrawingTest, AModelShowsBetweenPanelsAndInsideMasks) {
    AddFile("models/test_block.yaml", "parts: [{box: 1, color: \"#FF0000\"}]");
    Show(R"([{from: ui/dim, with: {color: "#0000FF"}},
             {UiRect: {size: 200}, UiMask: {}, children: [{scale: 600, MeshRenderer: {model: test_block}}]},
             {UiRect: {size: 40}, UiImage: {color: "#00FF00"}}])");
    Draw();
    EXPECT_THAT(At(0, 0), IsColor(0, 255, 0));
    // The model is shaded, so its exact red is not known, only that it covers the blue.
    EXPECT_GT(At(30, 30).r, At(30, 30).b);
    // The block is 300 pixels wide and would reach this point, but the mask cuts it off at 50.
    EXPECT_THAT(At(70, 0), IsColor(0, 0, 255));
}

TEST_F(UiDrawingTest, EverySpriteDraws) {
    for (const std::string& path : Use<ContentFiles>().List("sprites")) {
        const std::string name = std::filesystem::path(path).lexically_relative("sprites").replace_extension();
        // Premultiplied, a fully transparent picture is all zeros whatever its colours.
        const Picture drawn = Asset<Sprite>::Find(name)->Render(64, 64).Premultiplied();
        EXPECT_GT(std::ranges::max(drawn.pixels), 0) << name;
    }
}

TEST_F(UiDrawingTest, AWholeScreenTakesAFewCalls) {
    Scenes::LoadNow("KitGallery");
    Named("Popup")->SetActive(true);
    Frames();
    Draw();
    // More than zero, so that a frame in which nothing was drawn does not pass.
    EXPECT_THAT(Use<FrameRenderer>().Counts().calls, testing::AllOf(testing::Gt(0), testing::Le(4)));
}

TEST_F(UiDrawingTest, WhatIsDrawnAfterTheAtlasGrowsComesFromItsNewestPageAndTheOthersGo) {
    // Letters on two pages would take a draw call each, one after the other, across a whole text.
    Draw();
    UiAtlas atlas;
    const GpuTexture* first = atlas.Find(Typeface::Body, 'A', 40, 2).page;
    const GpuTexture* newest = first;
    // Each size is another glyph to store, so the page fills up until a new one is begun. The
    // bound ends the loop if that never happens.
    for (int size = 100; newest == first && size < 400; ++size) newest = atlas.Find(Typeface::Title, 'W', size, 0).page;
    ASSERT_NE(newest, first);
    // The letter was already on the first page, but is now given from the newest.
    EXPECT_EQ(atlas.Find(Typeface::Body, 'A', 40, 2).page, newest);
    EXPECT_EQ(atlas.White().page, newest);

    // Between frames the older pages go, as nothing will be drawn from them again.
    atlas.Trim();
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.Find(Typeface::Title, 'W', 100, 0).page, newest);
    // Finding a glyph that the kept page holds does not bring a page back.
    EXPECT_EQ(atlas.PageCount(), 1);
}

}  // namespace
}  // namespace duskline
