/*
 * Spawns small canvases from YAML and checks where anchors, rows, lists and grids put their
 * children, and which mistakes in content are reported. The placement tests spawn through Show,
 * which lets 0.3 seconds pass, and then look objects up by name. Sizes, margins and anchored
 * positions count in canvas units but Position and ScreenArea in pixels, so at the starting screen
 * size an expected pixel is half the number in the YAML.
 */
#include "engine/ui/ui_layout_item.h"
#include "ui_test.h"

namespace duskline {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AnchorsFollowTheScreen) {
    Show(R"([{name: Corner, UiRect: {anchor: TopRight, at: [-20, -40], size: [200, 100]}},
             {name: Sheet, UiRect: {anchor: Fill, margin: [10, 20, 30, 40]}},
             {name: Strip, UiRect: {anchor: FillBottom, size: 200, margin: [40, 0]}}])");
    // The corner's top right point lies 20 and 40 units inside the screen's, at pixel (530, 940);
    // taking off 100 by 50 pixels gives (430, 890).
    EXPECT_THAT(Named("Corner")->ScreenArea().min, IsAbout(430, 890));
    // Margins run left, top, right, bottom: the last one, 40, lifts the lower edge by 20 pixels,
    // and the height is 1920 - 20 - 40 = 1860.
    EXPECT_THAT(Named("Sheet")->ScreenArea().min, IsAbout(5, 20));
    EXPECT_THAT(Named("Sheet")->Size(), IsAbout(1040, 1860));
    EXPECT_THAT(Named("Strip")->ScreenArea().Max(), IsAbout(520, 100));

    runtime->SetScreenSize({1080, 2340});
    Frames();
    // The canvas is still 1080 units wide, so a unit is now one pixel, and the added height goes
    // to what fills the screen: 2340 - 60 = 2280.
    EXPECT_THAT(Named("Corner")->Position(), IsAbout(1060, 2300));
    EXPECT_THAT(Named("Sheet")->Size(), IsAbout(1040, 2280));
}

TEST_F(UiLayoutTest, PositionPivotAndParentStayInStep) {
    Show(R"([{name: Box, UiRect: {anchor: BottomLeft, size: 200}, children: [{name: Dot, UiRect: {}}]},
             {name: Other, UiRect: {anchor: Top, size: 400}}])");
    const auto box = Named("Box"), dot = Named("Dot");
    box->SetPosition({100, 50, 0});
    EXPECT_THAT(box->AnchoredPosition(), IsAbout(200, 100));
    // A pivot counts in box sizes from the lower left corner, so -1 is one width to the left of
    // the box. The pivot stays at (100, 50) and the box moves: its left edge goes to 200 and its
    // centre to 250.
    box->SetPivot({-1, 0});
    EXPECT_THAT(dot->Position(), IsAbout(250, 100));

    // A change of parent keeps the place on the screen. Clearing the anchored position then moves
    // the dot to the new parent's centre, 960 - 100 = 860.
    dot->SetParent(Named("Other"));
    Frames();
    EXPECT_THAT(dot->Position(), IsAbout(250, 100));
    dot->SetAnchoredPosition({});
    EXPECT_THAT(dot->Position(), IsAbout(270, 860));
}

TEST_F(UiLayoutTest, RowSharesSpareRoomAndSkipsWhatTakesNoPlace) {
    Show(R"([{UiRect: {anchor: FillBottom, size: 120}, UiLayout: {kind: Row, spacing: 20, padding: 10, stretch: true},
              children: [{name: Fixed, UiRect: {size: 220}},
                         {UiRect: {}, active: false},
                         {name: Free, UiRect: {}, UiLayoutItem: {ignore: true}},
                         {name: One, UiRect: {}, UiLayoutItem: {grow: 1}},
                         {name: Two, UiRect: {}, UiLayoutItem: {grow: 1}}]}])");
    // Of 1080 units, padding takes 20, two gaps 40 and Fixed 220, which leaves 800 for two equal
    // growers. Neither the inactive child nor Free costs room or a gap.
    EXPECT_THAT(Named("Two")->Size(), IsAbout(400, 100));
    EXPECT_THAT(Named("Two")->ScreenArea().min, IsAbout(335, 5));
    EXPECT_THAT(Named("Free")->Position(), IsAbout(270, 30));

    // One now claims 200 before the sharing, so 600 are spare: it gets 200 + 300 and Two gets 0 +
    // 300.
    Named<UiLayoutItem>("One")->SetSize({200, -1});
    Frames();
    EXPECT_THAT(Named("One")->Size(), IsAbout(500, 100));
    EXPECT_THAT(Named("Two")->Size(), IsAbout(300, 100));
}

TEST_F(UiLayoutTest, NestedFitsSettleAtOnce) {
    Show(R"([{name: List, UiRect: {anchor: Top, size: 700}, UiLayout: {fit: Height, spacing: 10, stretch: true},
              children: [{name: Grid, from: ui/grid, children: [{name: "Cell${index}", UiRect: {}, copies: 4}]},
                         {name: Last, UiRect: {size: 50}}]}])");
    // Four cells make two rows, 200 + 20 + 200 = 420, and the list can add up its own height only
    // once the grid has its.
    EXPECT_FLOAT_EQ(Named("List")->Height(), 420 + 10 + 50);
    EXPECT_THAT(Named("Cell3")->Position() - Named("Cell0")->Position(), IsAbout(0, -110));

    // No frame passes before the checks, so the rebuild itself must leave out the destroyed cell
    // and shrink the grid to one row before the list is measured.
    Named("Cell1")->DestroyObject();
    Named("List")->RebuildLayout();
    EXPECT_FLOAT_EQ(Named("List")->Height(), 200 + 10 + 50);
    EXPECT_THAT(Named("Last")->ScreenArea().min, IsAbout(95, 830));
}

TEST_F(UiLayoutTest, AGridCentresItsShortLastRowOnlyWhenAsked) {
    Show(R"([{from: ui/grid, with: {cell: 100, columns: 3}, UiLayout: {centreLastRow: true},
              children: [{name: "Hanging${index}", UiRect: {}, copies: 4}]},
             {from: ui/grid, with: {cell: 100, columns: 3}, UiLayout: {align: Center, centreLastRow: true},
              children: [{name: "Centred${index}", UiRect: {}, copies: 5}]},
             {from: ui/grid, with: {cell: 100, columns: 3}, children: [{name: "Plain${index}", UiRect: {}, copies: 4}]}])");
    const auto at = [](const std::string& name) { return Vec2(Named(name)->Position()); };
    // A pitch of 120 units is 60 pixels.
    EXPECT_THAT(at("Hanging3") - at("Hanging0"), IsAbout(60, -60));
    // Two cells in a row of three leave one pitch free; half of it, 30 pixels, goes before them.
    EXPECT_THAT(at("Centred3") - at("Centred0"), IsAbout(30, -60));
    EXPECT_THAT(at("Centred4") - at("Centred0"), IsAbout(90, -60));
    EXPECT_THAT(at("Plain3") - at("Plain0"), IsAbout(0, -60));
}

TEST_F(UiLayoutTest, AMovedChildStaysUntilTheLayoutIsRebuilt) {
    Show("[{from: ui/row, children: [{name: Card, UiRect: {}}]}]");
    Named("Card")->SetPosition({10, 10, 0});
    // Moving a child does not make its layout run again, however many frames pass.
    Frames(2);
    EXPECT_THAT(Named("Card")->Position(), IsAbout(10, 10));
    Named("Row")->RebuildLayout();
    EXPECT_THAT(Named("Card")->Position(), IsAbout(270, 480));
}

TEST_F(UiLayoutTest, ContentFaultsAreReported) {
    // The inactive cases show that a fault is reported without the object ever becoming active.
    const std::pair<const char*, const char*> cases[] = {
        {"{UiRect: {anchor: Middle}}", "expected a place"},
        {"{UiRect: {margin: [1, 2, 3]}}", "1, 2 or 4"},
        {"{active: false, UiImage: {}}", "needs a UiRect"},
        {"{active: false, UiRect: {}, UiImage: {}, UiText: {}}", "one image or one text"},
        {"{UiRect: {}, UiImage: {sprite: flags/nowhere}}", "flags/nowhere"},
    };
    for (const auto& [yaml, fault] : cases) {
        Spawn(yaml);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(fault))) << yaml;
    }
}

}  // namespace
}  // namespace duskline
