#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/save/save_store.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Purse {
    std::string holder;
    std::vector<float> coins;

    void Describe(Fields& fields) {
        fields.Required("holder", holder);
        fields.Optional("coins", coins);
    }
    bool operator==(const Purse&) const = default;
};

class SaveTest : public EngineTest {
protected:
    fs::path File(const char* name) const { return dataFolder.Path() / name; }
    void Reopen() { runtime = std::make_unique<Runtime>(RuntimeSettings{.dataFolder = dataFolder.Path()}); }
};

TEST_F(SaveTest, ValuesKeepTheirTypesAndAnyTextAcrossALaunch) {
    const Purse purse{"null: \"Zoë\"\n\\ #{ ~", {0.1f, -3e20f}};
    Records::Save("purse", purse);
    Preferences::SetString("digits", "007");
    Preferences::SetFloat("whole", 2);
    Preferences::SetInt("gone", 1);
    Relaunch();
    Preferences::Delete("gone");
    Relaunch();
    EXPECT_EQ(Records::Load<Purse>("purse"), purse);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(SaveTest, AnUnreadableRecordIsSetAsideAndReadsAsAbsent) {
    for (const char* text : {"{holder: [", "[1, 2]", "{coins: [1]}", "{holder: a, coins: [x]}", ""}) {
        Use<SaveStore>().SetRecord("purse", text);
        EXPECT_FALSE(Records::Load<Purse>("purse")) << text;
        EXPECT_FALSE(Records::Exists("purse"));
        EXPECT_THAT(Use<SaveStore>().Contents().records, testing::Contains(testing::Pair(HasSubstr("purse"), text)));
    }
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheCopyTakesOver) {
    const std::function<void()> damages[] = {
        [this] { fs::resize_file(File("save.db"), 0); },
        [this] { fs::resize_file(File("save.db"), 5000); },
        [this] { std::ofstream(File("save.db")) << std::string(9000, 'x'); },
    };
    Preferences::SetInt("gold", 5);
    int number = 0;
    for (const auto& damage : damages) {
        Relaunch();
        runtime.reset();
        damage();
        const auto size = fs::file_size(File("save.db"));
        Reopen();
        EXPECT_EQ(Preferences::GetInt("gold"), 5);
        EXPECT_EQ(fs::file_size(File(Format("damaged-{}.db", ++number).c_str())), size);
    }
}

TEST_F(SaveTest, AFailedWriteIsAnnouncedAndRetried) {
    const Owner owner;
    std::vector<bool> trouble;
    Use<SaveStore>().OnTroubleEvent.Subscribe(&owner, [&](bool failing) { trouble.push_back(failing); });
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit fullDisk{1, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    Preferences::SetInt("gold", 5);
    RunFor(5);
    setrlimit(RLIMIT_FSIZE, &roomy);
    RunFor(5);
    EXPECT_THAT(trouble, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesWholeFrames) {
    RandomStream random(7);
    int furthest = 0;
    for (int round = 0; round < 40; ++round) {
        runtime.reset();
        const pid_t child = fork();
        if (child == 0) {
            Reopen();
            for (int frame = Preferences::GetInt("first") + 1;; ++frame) {
                Preferences::SetInt("first", frame);
                Records::Save("purse", Purse{std::to_string(frame), std::vector<float>(2000, 1)});
                Preferences::SetInt("last", frame);
                Frames();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 4000 * round)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Reopen();
        const int frame = Preferences::GetInt("first");
        ASSERT_GE(frame, std::exchange(furthest, frame));
        ASSERT_EQ(Preferences::GetInt("last"), frame);
        ASSERT_EQ(Records::Load<Purse>("purse").value_or(Purse{"0"}).holder, std::to_string(frame));
    }
    EXPECT_GT(furthest, 0);
    EXPECT_FALSE(fs::exists(File("damaged-1.db")));
}

TEST_F(SaveTest, ASecondGameOnTheSameFolderIsRefused) {
    EXPECT_THAT([] { SaveStore(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(SaveTest, NothingIsStoredAfterAnErase) {
    Preferences::SetInt("gold", 5);
    Frames();
    Use<SaveStore>().EraseAndFreeze();
    Preferences::SetInt("money", 1);
    Relaunch();
    EXPECT_TRUE(Use<SaveStore>().Contents().preferences.empty());
}

}  // namespace
}  // namespace duskline
