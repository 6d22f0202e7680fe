#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_scroll_view.h"
#include "support/engine_test.h"
#include "toolkit/widgets/game_menu.h"
#include "toolkit/widgets/scroll_rect_focus.h"
#include "toolkit/widgets/ui_hide_offscreen.h"
#include "toolkit/widgets/ui_item_spawner.h"
#include "toolkit/widgets/viewport_drag.h"

namespace duskline {
namespace {

using WidgetsTest = EngineTest;

// Three items of 100 with 20 between them and a margin of 10: the list is 340 long.
constexpr ItemSpan threeItems[] = {{10, 110}, {130, 230}, {250, 350}};
// Ten such items, 1190 long, seen through a view of 250 (two items and a half).
std::vector<ItemSpan> TenItems() {
    std::vector<ItemSpan> items;
    for (int i = 0; i < 10; ++i) items.push_back({10 + 120.0f * i, 110 + 120.0f * i});
    return items;
}

TEST(WholeItems, RestAtAnItemsEdgeWithTheTargetWhole) {
    const std::vector<ItemSpan> ten = TenItems();
    struct Case {
        int target;
        float expected;
    };
    // The view begins just past an item, where it shows the target nearest its middle; the last item is shown at the
    // list's end, where the view cannot begin between items.
    for (const auto [target, expected] : {Case{0, 0}, Case{1, 0}, Case{4, 470}, Case{8, 830}, Case{9, 940}}) {
        EXPECT_FLOAT_EQ(ScrollRectFocus::TravelShowingWholeItems(ten, target, 250, 1190 - 250), expected) << target;
    }
}

TEST(WholeItems, AShortListOrAViewShorterThanAnItemStillShowsTheTarget) {
    EXPECT_EQ(ScrollRectFocus::TravelShowingWholeItems(threeItems, 2, 400, 340 - 400), 0);
    // No edge shows the whole of an item in a view of 80: the item is put in the middle.
    EXPECT_FLOAT_EQ(ScrollRectFocus::TravelShowingWholeItems(threeItems, 1, 80, 340 - 80), 140);
    EXPECT_EQ(ScrollRectFocus::TravelShowingWholeItems({}, 0, 80, 100), 0);
}

// A view as tall as three rows and their gaps shows only whole rows, wherever the row it is brought to lies.
TEST_F(WidgetsTest, AListBroughtToARowShowsOnlyWholeRows) {
    const auto view = Spawn<UiScrollView>(R"(from: ui/canvas
children:
  - from: ui/scroll_view
    with: {anchor: Center, size: [400, 400], spacing: 10, padding: 10}
    override:
      Content: {children: [{UiRect: {size: 120}, copies: 10}]})");
    Frames();
    const Rect shown = view->Viewport()->ScreenArea();
    const auto holds = [&](const Rect& area) {
        return area.min.y >= shown.min.y - 0.5f && area.Max().y <= shown.Max().y + 0.5f;
    };
    for (const int target : {0, 1, 5, 8, 9}) {
        const Ref<UiRect> row = UiRect::From(view->Content()->Child(target).Get());
        view->SetVerticalPosition(ScrollRectFocus::WholeItemsVerticalPosition(view, row));
        EXPECT_TRUE(holds(row->ScreenArea())) << target;
        for (const Ref<Transform>& other : view->Content()->Children()) {
            const Rect area = UiRect::From(other.Get())->ScreenArea();
            const bool seen = area.Max().y > shown.min.y + 0.5f && area.min.y < shown.Max().y - 0.5f;
            EXPECT_TRUE(!seen || holds(area)) << target << " cuts " << other->SiblingIndex();
        }
    }
}

// A row as wide as three cards and a half, like the guns row: wherever it is brought, and at its right end, no card
// is cut at the left, where its name and its tag would read half.
TEST_F(WidgetsTest, ARowThatEndsOnWholeItemsCutsNoneAtItsLeft) {
    const auto view = Spawn<UiScrollView>(R"(from: ui/canvas
children:
  - from: ui/scroll_row
    with: {anchor: Center, size: [900, 240], spacing: 24, padding: 28}
    UiScrollView: {wholeItemsAtEnd: true}
    override:
      Content: {children: [{UiRect: {size: [230, 200]}, copies: 11}]})");
    Frames();
    const Rect shown = view->Viewport()->ScreenArea();
    const auto cuts = [&] {
        std::vector<int> cut;
        for (const Ref<Transform>& card : view->Content()->Children()) {
            const Rect area = UiRect::From(card.Get())->ScreenArea();
            if (area.min.x < shown.min.x - 0.5f && area.Max().x > shown.min.x + 0.5f)
                cut.push_back(card->SiblingIndex());
        }
        return cut;
    };
    for (const int target : {0, 5, 9, 10}) {
        const Ref<UiRect> card = UiRect::From(view->Content()->Child(target).Get());
        view->SetHorizontalPosition(ScrollRectFocus::WholeItemsHorizontalPosition(view, card));
        Frames();
        EXPECT_EQ(cuts(), std::vector<int>()) << target;
    }
    view->SetHorizontalPosition(1.5f);
    RunFor(1);
    EXPECT_EQ(cuts(), std::vector<int>());
    EXPECT_LE(UiRect::From(view->Content()->Child(10).Get())->ScreenArea().Max().x, shown.Max().x + 0.5f);
}

TEST_F(WidgetsTest, SpawnedIconsReportOnceAndLeaveNothingBehind) {
    const auto spawner = Spawn<UIItemSpawner>("{from: ui/canvas, UIItemSpawner: {holder: .}}");
    int completions = 0;
    spawner->SpawnItems(Asset<Template>::Find("ui/image"), 5, 40, 0.1f, Vec3(100, 100, 0), Vec3(400, 900, 0), 0.5f,
                        {spawner, [&] { ++completions; }});
    RunFor(0.5f);
    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 5);
    EXPECT_EQ(completions, 0);
    RunFor(1.5f);
    EXPECT_EQ(spawner->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, ADragIsScaledByAspectAndEndsWhenInputIsSwitchedOff) {
    const auto drag = Spawn<ViewportDrag>("{from: ui/canvas, children: [{UiRect: {anchor: Fill}, ViewportDrag: {}}]}");
    Vec2 moved;
    int releases = 0;
    drag->OnDragEvent.Subscribe(drag, [&](Vec2 delta) { moved += delta; });
    drag->OnPointerUpEvent.Subscribe(drag, [&] { ++releases; });
    InputFeed::Press({100, 100});
    Frames();
    InputFeed::Move({370, 100});
    Frames(2);
    drag->ToggleInput(false);
    InputFeed::Move({0, 0});
    InputFeed::Release();
    Frames(2);
    EXPECT_NEAR(moved.x, 0.5f * 9 / 16 * 20, 1e-3f);
    EXPECT_EQ(releases, 1);
}

TEST_F(WidgetsTest, ListItemsShowOnlyWhileScrolledIntoView) {
    const auto view = Spawn<UiScrollView>(R"(from: ui/canvas
children:
  - from: ui/scroll_view
    with: {anchor: Center, size: [400, 400]}
    override:
      Content: {children: [{UiRect: {size: 300}, UiGroup: {}, UIHideOffscreen: {}, copies: 6}]})");
    for (const auto& item : view->GetAllInChildren<UIHideOffscreen>()) item->Init(view, view->Viewport());
    const auto alphaOf = [&](int index) { return view->Content()->Child(index)->Get<UiGroup>()->Alpha(); };
    Frames(2);
    EXPECT_EQ(std::pair(alphaOf(0), alphaOf(3)), std::pair(1.0f, 0.0f));

    ScrollRectFocus::DOVerticalFocusOnItem(view, 3, 0.2f);
    RunFor(0.3f);
    EXPECT_NEAR(view->VerticalPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(std::pair(alphaOf(0), alphaOf(3)), std::pair(0.0f, 1.0f));
}

TEST_F(WidgetsTest, AMenuShownAgainWhileItHidesEndsUpOpen) {
    const auto menu = Spawn<GameMenu>("{UiRect: {}, UiGroup: {}, GameMenu: {canvasGroup: ., panelHolder: .}}");
    menu->Hide();
    RunFor(0.1f);
    menu->Show();
    RunFor(0.5f);
    EXPECT_TRUE(menu->Get<UiGroup>()->BlocksTouches());
    EXPECT_EQ(menu->Get<UiGroup>()->Alpha(), 1);
    EXPECT_EQ(menu->GetTransform()->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace duskline
