/*
 * Requests a small asset through AssetManager and notes the weight of each answer, or -1 for a
 * null asset, so that both the number and the order of answers can be compared. A load takes
 * frames to finish, so the tests step three before they expect its answer.
 */
#include "toolkit/assets/asset_manager.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;

struct Parcel {
    int weight = 0;

    void Describe(Fields& fields) { fields.Required("weight", weight); }
};

class AssetManagerTest : public EngineTest {
protected:
    AssetManagerTest() { AddFile("data/parcel.yaml", "weight: 7"); }

    void Load(const AssetReference<Parcel>& reference) {
        assets->LoadAsset(reference,
                          {assets, [this](Asset<Parcel> got) { weights.push_back(got ? got->weight : -1); }});
    }

    const Ref<AssetManager> assets = Spawn<AssetManager>("AssetManager: {}");
    const AssetReference<Parcel> parcel{"parcel"};
    std::vector<int> weights;
};

TEST_F(AssetManagerTest, EveryRequestDuringALoadIsAnsweredAndLaterOnesAtOnce) {
    Load(parcel);
    Load(parcel);
    EXPECT_TRUE(weights.empty());
    Frames(3);
    Load(parcel);
    EXPECT_THAT(weights, ElementsAre(7, 7, 7));
}

TEST_F(AssetManagerTest, AnAssetReleasedDuringOrAfterItsLoadIsLoadedAfresh) {
    Load(parcel);
    assets->UnloadAsset(parcel);
    Frames(3);
    // The first round follows a release during the load, the second a release after it. In both,
    // `weights` must be empty right after Load, or the answer came from an asset that was kept.
    for (int round = 0; round < 2; ++round) {
        weights.clear();
        Load(parcel);
        EXPECT_TRUE(weights.empty());
        Frames(3);
        EXPECT_THAT(weights, ElementsAre(7));
        assets->UnloadAsset(parcel);
    }
}

TEST_F(AssetManagerTest, AFailedLoadCompletesWithNothing) {
    Load({"missing"});
    Frames(3);
    EXPECT_THAT(weights, ElementsAre(-1));
}

}  // namespace
}  // namespace duskline
