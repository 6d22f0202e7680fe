/*
 * Checks how KeepWithinBudget shares a triangle budget among three equal balls. The fixture places
 * them at different distances from the origin, which is the point passed as `{}`. The calls change
 * the draws through `pointers`, and Details reads the outcome back from `draws`, in the order of
 * that list.
 */
#include "engine/render/drawing/detail_budget.h"

#include "engine/render/models/model.h"
#include "engine/render/outline.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class DetailBudgetTest : public EngineTest {
protected:
    DetailBudgetTest() {
        AddFile("models/ball.yaml", "parts: [{sphere: 0.5, sides: 16}]");
        ball = Asset<Model>::Find("ball");
        // Out of order on purpose: index 1 is the farthest and index 2 the middle one, so the
        // expected lists do not simply run from near to far.
        for (const float distance : {2, 20, 10}) {
            draws.push_back({.model = ball.Get(), .bounds = Bounds::Around({0, 0, distance}, 0.5f)});
        }
        // Taken only once the vector is full, since a push_back that reallocates would leave
        // earlier pointers dangling.
        for (MeshDraw& draw : draws) pointers.push_back(&draw);
    }

    int Cost(Detail detail) { return ball->GetMesh(detail).TriangleCount(); }

    std::vector<Detail> Details() const {
        std::vector<Detail> details;
        for (const MeshDraw& draw : draws) details.push_back(draw.detail);
        return details;
    }

    Asset<Model> ball;
    std::vector<MeshDraw> draws;
    std::vector<MeshDraw*> pointers;
};

TEST_F(DetailBudgetTest, TheFarthestAreDrawnCoarserFirstAndOnlyAsFarAsNeeded) {
    using enum Detail;
    using testing::ElementsAre;
    ASSERT_LT(Cost(Far), Cost(Coarse));
    ASSERT_LT(Cost(Coarse), Cost(Full));

    KeepWithinBudget(pointers, {}, 3 * Cost(Full));
    EXPECT_THAT(Details(), ElementsAre(Full, Full, Full));
    // Room for two full balls and one coarse, so only the one at 20, index 1, gives way.
    KeepWithinBudget(pointers, {}, 2 * Cost(Full) + Cost(Coarse));
    EXPECT_THAT(Details(), ElementsAre(Full, Coarse, Full));
    KeepWithinBudget(pointers, {}, 3 * Cost(Coarse));
    EXPECT_THAT(Details(), ElementsAre(Coarse, Coarse, Coarse)) << "all are coarse before any is far";
    KeepWithinBudget(pointers, {}, Cost(Coarse) + Cost(Far) + Cost(Far));
    EXPECT_THAT(Details(), ElementsAre(Coarse, Far, Far));
    KeepWithinBudget(pointers, {}, 1);
    EXPECT_THAT(Details(), ElementsAre(Far, Far, Far)) << "a budget out of reach leaves everything far";

    const auto outlined = Spawn("Outline: {}");
    draws[0].outline = outlined->Get<Outline>().Get();
    EXPECT_EQ(draws[0].TriangleCount(), 2 * Cost(Far)) << "an outline draws the model again";
}

}  // namespace
}  // namespace duskline
