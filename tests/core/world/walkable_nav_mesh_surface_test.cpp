/*
 * Checks the drawing of walkable ground that the debug console can switch on inside a level. The
 * option, the surface's shown state and the renderer's live state have to agree at each step, and
 * loading another level has to reset them to hidden.
 */
#include "core/world/walkable_nav_mesh_surface.h"

#include "engine/console/debug_console.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/walkable_surface_renderer.h"
#include "support/game_test.h"

namespace duskline {
namespace {

class WalkableNavMeshSurfaceTest : public GameTest {
protected:
    static std::string OptionText() {
        for (const DebugConsole::Option& option : Use<DebugConsole>().Options()) {
            if (option.name == "Walkable_Surface") return option.get();
        }
        // A missing option gives a text that matches neither "true" nor "false", so the comparison
        // fails with a readable reason.
        return "no such option";
    }
};

TEST_F(WalkableNavMeshSurfaceTest, ALevelStartsWithItHiddenAndTheDebugOptionShowsTheMeshOfItsGround) {
    StartLevel({{"with: {low: [[-2.5, 0, 10], [2.5, 0, 10]]}"}});
    const Ref<WalkableNavMeshSurface> surface = WalkableNavMeshSurface::Instance;
    ASSERT_TRUE(surface);
    const auto drawing = surface->GetInChildren<WalkableSurfaceRenderer>();
    EXPECT_FALSE(surface->IsShown());
    EXPECT_FALSE(drawing->IsLive());
    EXPECT_EQ(OptionText(), "false");

    ASSERT_TRUE(Use<DebugConsole>().Set("Walkable_Surface", "true"));
    EXPECT_TRUE(drawing->IsLive());
    EXPECT_EQ(OptionText(), "true");
    const float area = Use<NavigationWorld>().Surface().Area();
    // Without this lower bound, two empty meshes would pass the comparison below.
    EXPECT_GT(area, 100);
    EXPECT_FLOAT_EQ(drawing->Surface().Area(), area);

    // The panel's rows show the values anew when a level hides it, as the next one starts.
    int shownAnew = 0;
    // Declared after the counter, the owner is destroyed before it, and the handler holds a
    // reference to that counter.
    Owner panel;
    Use<DebugConsole>().OnChangeEvent.Subscribe(&panel, [&shownAnew] { ++shownAnew; });
    LoadLevel(0);
    // The instance is looked up again because the surface held above belonged to the level that
    // has been replaced.
    ASSERT_TRUE(WalkableNavMeshSurface::Instance);
    EXPECT_FALSE(WalkableNavMeshSurface::Instance->IsShown());
    EXPECT_EQ(OptionText(), "false");
    EXPECT_GT(shownAnew, 0);
}

}  // namespace
}  // namespace duskline
