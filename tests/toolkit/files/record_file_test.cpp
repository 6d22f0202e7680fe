/*
 * Checks what outlasts a run: the wipe decision, a binary record and a CSV file. The wipe test
 * passes state from one build to the next through storage, so its steps depend on their order. The
 * damage test rewrites one record again and again from an untouched copy.
 */
#include <fstream>

#include "support/engine_test.h"
#include "toolkit/files/binary_serializer.h"
#include "toolkit/files/build_confirmation_data.h"
#include "toolkit/files/csv_read_write.h"

namespace duskline {
namespace {

using RecordFileTest = EngineTest;

std::string BytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Counts up from a new object on every call, so a version of 4 means four increments and nothing
// carries over except what was stored.
bool BuildWipesData(int version) {
    BuildConfirmationData build;
    for (int i = 0; i < version; ++i) build.IncrementSaveBuildVersion();
    return build.CheckIfShouldDeleteUserData();
}

TEST_F(RecordFileTest, DataIsWipedOnceOnInstallAndOncePerUpgradeButNotOnADowngrade) {
    // The last pair matters most: had running 3 after 4 lowered the remembered version, 4 would
    // look like an upgrade and wipe again.
    for (const auto& [version, wipes] : {std::pair{3, true}, {3, false}, {4, true}, {3, false}, {4, false}}) {
        EXPECT_EQ(BuildWipesData(version), wipes) << version;
    }
    BuildConfirmationData().DeleteSaveVersionKey();
    EXPECT_TRUE(BuildWipesData(0));
}

TEST_F(RecordFileTest, AnyDamageMakesARecordAbsent) {
    BinarySerializer::Save(Vec3(1, 2, 3), "Spot");
    ASSERT_EQ(BinarySerializer::Load<Vec3>("Spot"), Vec3(1, 2, 3));
    EXPECT_FALSE(BinarySerializer::Find<AdvancedData>("Spot"));

    const std::filesystem::path file = dataFolder.Path() / "GameData/Spot";
    const std::string whole = BytesOf(file);
    ASSERT_FALSE(whole.empty());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 1;
        // For an i of 0 the cut leaves an empty file.
        for (const std::string& damaged : {whole.substr(0, i), flipped}) {
            std::ofstream(file, std::ios::binary) << damaged;
            EXPECT_EQ(BinarySerializer::Load<Vec3>("Spot"), Vec3()) << i;
        }
    }
    EXPECT_THROW(BinarySerializer::DeleteDataFile("../save.db"), std::invalid_argument);
}

TEST_F(RecordFileTest, RowsAreWrittenWithAnEmptyLastLine) {
    CsvReadWrite::Save({{"a", "b"}, {"c"}}, "rows");
    EXPECT_EQ(BytesOf(dataFolder.Path() / "rows.csv"), "a,b\nc\n\n");
}

}  // namespace
}  // namespace duskline
