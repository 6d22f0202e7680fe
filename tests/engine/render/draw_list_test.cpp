/*
 * Checks that DrawList::DetailFor compares what a pixel covers at the bounds with the limits in
 * Graphics, which are changed here after the list is made.
 */
#include "engine/render/drawing/draw_list.h"

#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using DrawListTest = EngineTest;

TEST_F(DrawListTest, ModelsAreCoarseWhereAPixelCoversMoreThanTheGraphicsAllow) {
    const DrawList list(View{.size = {540, 960}, .fieldOfView = 60});
    const auto at = [&](float metres) { return list.DetailFor(Bounds::Around({0, 0, metres}, 0.5f)); };
    // At 960 pixels and 60 degrees, a pixel covers 1.2 mm a metre.
    Use<Graphics>().coarsePixel = 0.006f;
    Use<Graphics>().farPixel = 0.012f;
    EXPECT_EQ(at(5), Detail::Full);
    // The near side is 5.6 - 0.5 = 5.1 m away, where a pixel covers 6.1 mm.
    EXPECT_EQ(at(5.6f), Detail::Coarse) << "from the nearest side of the bounds";
    EXPECT_EQ(at(-8), Detail::Coarse) << "behind the camera too, for its shadow";
    EXPECT_EQ(at(11), Detail::Far);
    // Zero switches a limit off.
    Use<Graphics>().farPixel = 0;
    EXPECT_EQ(at(300), Detail::Coarse);
    Use<Graphics>().coarsePixel = 0;
    EXPECT_EQ(at(300), Detail::Full);
}

}  // namespace
}  // namespace duskline
