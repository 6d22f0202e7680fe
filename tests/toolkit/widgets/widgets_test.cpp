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
