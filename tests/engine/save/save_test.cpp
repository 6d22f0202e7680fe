/*
 * Puts the save system through launches, damage, full disks and kills, and checks what a player
 * would still have afterwards. Values go in through Preferences and Records, and SaveStore keeps
 * them in save.db with a second copy in save.backup.db. Most tests end the runtime, change the
 * files on disk, open a new runtime on the same folder and read back. The files may only be
 * touched while no runtime holds them, so runtime.reset() comes before such a change.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/save/database.h"
#include "engine/save/save_store.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

struct Purse {
    std::string holder;
    std::vector<float> coins;

    // The holder is required and the coins are not, so a record without a holder fails to load
    // while one without coins is fine.
    void Describe(Fields& fields) {
        fields.Required("holder", holder);
        fields.Optional("coins", coins);
    }
    bool operator==(const Purse&) const = default;
};

/// A disk that takes no more than a byte of any file, while it lasts.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to one byte. The hard limit stays as it was, since an ordinary
        // process could not raise it again afterwards.
        const rlimit full{1, roomy.rlim_max};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy{};
};

class SaveTest : public EngineTest {
protected:
    fs::path File(const char* name) const { return dataFolder.Path() / name; }
    // The new Runtime is built before the assignment releases an old one, and a folder takes only
    // one game at a time. Callers therefore reset runtime first.
    void Reopen() { runtime = std::make_unique<Runtime>(RuntimeSettings{.dataFolder = dataFolder.Path()}); }
    /// What a file holds, read without leaving anything beside it; for a file that no game has open.
    static SaveContents Stored(const fs::path& file) { return Database(file, Database::Access::ReadFrozen).ReadAll(); }
    /// Writes entries into a file as they are, as damage that SQLite cannot see would leave them.
    static void Spoil(const fs::path& file, const SaveContents& spoilt) {
        // The two sets name each key found in spoilt, which tells Write what to store.
        std::set<std::string> preferences;
        std::set<std::string> records;
        for (const auto& entry : spoilt.preferences) preferences.insert(entry.first);
        for (const auto& entry : spoilt.records) records.insert(entry.first);
        Database(file, Database::Access::Write).Write(spoilt, preferences, records);
    }
    /// The logs and indexes that lie beside the files of the folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with("-wal") || name.ends_with("-shm")) found.push_back(name);
        }
        return found;
    }
};

TEST_F(SaveTest, ValuesKeepTheirTypesAndAnyTextAcrossALaunch) {
    // The holder is full of characters that mean something in YAML, and the floats are ones that
    // careless formatting would round or overflow.
    const Purse purse{"null: \"Zoë\"\n\\ #{ ~", {0.1f, -3e20f}};
    Records::Save("purse", purse);
    Preferences::SetString("digits", "007");
    Preferences::SetFloat("whole", 2);
    Preferences::SetInt("gone", 1);
    Relaunch();
    // Deleted only after a launch has stored it, so the removal itself has to reach the file.
    Preferences::Delete("gone");
    Relaunch();
    EXPECT_EQ(Records::Load<Purse>("purse"), purse);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    // Text made of digits stays text: asking for it as a whole number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(SaveTest, AnUnreadableRecordIsSetAsideAndReadsAsAbsent) {
    // In turn: a list left open, a list where fields belong, the required holder missing, a coin
    // that is no number, and no text at all.
    for (const char* text : {"{holder: [", "[1, 2]", "{coins: [1]}", "{holder: a, coins: [x]}", ""}) {
        Use<SaveStore>().SetRecord("purse", text);
        EXPECT_FALSE(Records::Load<Purse>("purse")) << text;
        EXPECT_FALSE(Records::Exists("purse"));
        // The bad text is still kept, under a name that contains the old one.
        EXPECT_THAT(Use<SaveStore>().Contents().records, testing::Contains(testing::Pair(HasSubstr("purse"), text)));
    }
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheCopyTakesOver) {
    // An emptied file, one cut short or padded to 5000 bytes, and one overwritten with 9000 bytes
    // that are no database.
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
        EXPECT_THAT(Leftovers(), IsEmpty());
        damage();
        const auto size = fs::file_size(File("save.db"));
        Reopen();
        EXPECT_EQ(Preferences::GetInt("gold"), 5);
        // Each round sets aside one more file, from damaged-1.db to damaged-3.db. The equal size
        // shows that it is the damaged file itself and not a repaired one.
        EXPECT_EQ(fs::file_size(File(Format("damaged-{}.db", ++number).c_str())), size);
        EXPECT_EQ(Use<SaveStore>().Recovery(), SaveRecovery::Restored);
    }
    runtime.reset();
    EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(SaveTest, AnUnreadableRecordOrValueIsTakenFromTheCopyAndNeverCopiedOverIt) {
    const Purse purse{"Zoë", {1, 2}};
    Records::Save("purse", purse);
    Preferences::SetInt("level", 13);
    Relaunch();
    runtime.reset();
    const std::string whole = Stored(File("save.db")).records.at("purse");
    // A bit flipped in a name of the record, and a whole number stored as text.
    std::string flipped = whole;
    // Flipping the lowest bit turns "holder" into "iolder". The text still parses, but the
    // required field is gone.
    flipped[flipped.find("holder")] ^= 1;
    Spoil(File("save.db"), {{{"level", std::string("13")}}, {{"purse", flipped}}});

    // Not yet read, it may not reach the copy: not at the launch, nor after a level.
    Reopen();
    Use<SaveStore>().KeepCopy();
    Frames();
    runtime.reset();
    // The flipped record was in save.db during both the launch and KeepCopy, yet the copy still
    // has the good text.
    EXPECT_EQ(Stored(File("save.backup.db")).records.at("purse"), whole);
    Reopen();
    EXPECT_EQ(Records::Load<Purse>("purse"), purse);
    EXPECT_EQ(Preferences::GetInt("level"), 13);
    EXPECT_EQ(Use<SaveStore>().Recovery(), SaveRecovery::Restored);
    // The values that were replaced stay in the store under a "damaged-1:" name.
    EXPECT_THAT(Use<SaveStore>().Contents().records, Contains(Pair("damaged-1:purse", flipped)));
    EXPECT_THAT(Use<SaveStore>().Contents().preferences, Contains(Pair("damaged-1:level", PreferenceValue("13"))));
    Relaunch();
    EXPECT_EQ(Records::Load<Purse>("purse"), purse);
    EXPECT_EQ(Preferences::GetInt("level"), 13);
    // The restored values were written back, so the next launch has nothing to recover.
    EXPECT_EQ(Use<SaveStore>().Recovery(), SaveRecovery::None);

    // With the copy's damaged too, the record starts afresh, and the player is to be told.
    runtime.reset();
    Spoil(File("save.db"), {{}, {{"purse", flipped}}});
    // The added bracket is never closed, so the copy's text cannot be parsed either.
    Spoil(File("save.backup.db"), {{}, {{"purse", "[" + whole}}});
    Reopen();
    EXPECT_FALSE(Records::Load<Purse>("purse"));
    EXPECT_EQ(Use<SaveStore>().Recovery(), SaveRecovery::Lost);
}

TEST_F(SaveTest, TheCopyIsAsOfTheLastLevelOfTheSession) {
    Relaunch();
    for (int level = 1; level <= 3; ++level) {
        Preferences::SetInt("level", level);
        Use<SaveStore>().KeepCopy();
        Frames();
    }
    // Level 4 is stored without a KeepCopy after it. With save.db emptied, level 3 from the copy
    // is the newest left.
    Preferences::SetInt("level", 4);
    Frames();
    runtime.reset();
    fs::resize_file(File("save.db"), 0);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

TEST_F(SaveTest, TheLogOfTheLastLaunchThatLoggedIsKept) {
    Relaunch();
    runtime.reset();
    fs::resize_file(File("save.db"), 0);
    Reopen();
    // Two launches without trouble follow the one that restored. Neither may replace the log that
    // tells of it.
    Relaunch();
    Relaunch();
    std::ifstream previous(File("duskline.previous.log"));
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(previous), {}), HasSubstr("was set aside"));
}

TEST_F(SaveTest, ALaunchOnAFullDiskLeavesNoDraftBehind) {
    Preferences::SetInt("gold", 5);
    Relaunch();
    runtime.reset();
    for (const char* name : {"save.backup.db", "save.db"}) {
        // With one of the two files gone, the launch has a file to make anew, and the full disk
        // stops it. Each file gets its turn.
        fs::remove(File(name));
        {
            // The inner scope lifts the limit before the runtime shuts down.
            const FullDisk full;
            Reopen();
        }
        runtime.reset();
        EXPECT_FALSE(fs::exists(File("draft.db"))) << name;
    }
}

TEST_F(SaveTest, AFailedWriteIsAnnouncedAndRetried) {
    const Owner owner;
    std::vector<bool> trouble;
    Use<SaveStore>().OnTroubleEvent.Subscribe(&owner, [&](bool failing) { trouble.push_back(failing); });
    {
        const FullDisk full;
        Preferences::SetInt("gold", 5);
        RunFor(5);
    }
    RunFor(5);
    // However often the write is tried during the five seconds, trouble is announced once when it
    // starts and once when it ends.
    EXPECT_THAT(trouble, ElementsAre(true, false));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesWholeFrames) {
    // A fixed seed gives the same series of waits on each run.
    RandomStream random(7);
    int furthest = 0;
    for (int round = 0; round < 40; ++round) {
        // Closed before the fork, so that parent and child do not share an open database.
        runtime.reset();
        const pid_t child = fork();
        if (child == 0) {
            Reopen();
            for (int frame = Preferences::GetInt("first") + 1;; ++frame) {
                // "first" and "last" enclose a large record within one frame. If a kill could
                // store part of a frame, the three would disagree.
                Preferences::SetInt("first", frame);
                Records::Save("purse", Purse{std::to_string(frame), std::vector<float>(2000, 1)});
                Preferences::SetInt("last", frame);
                Frames();
            }
        }
        // The longest wait grows by 4 ms a round, from none to 156 ms, so kills fall in the launch
        // as well as in later frames.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 4000 * round)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Reopen();
        const int frame = Preferences::GetInt("first");
        // exchange returns the previous round's frame, so a stored frame may never be lost again.
        ASSERT_GE(frame, std::exchange(furthest, frame));
        ASSERT_EQ(Preferences::GetInt("last"), frame);
        // A child killed before its first stored frame leaves frame 0 and no purse, which the
        // fallback holder "0" matches.
        ASSERT_EQ(Records::Load<Purse>("purse").value_or(Purse{"0"}).holder, std::to_string(frame));
    }
    // Had no child ever stored a frame, the checks above would have passed on nothing.
    EXPECT_GT(furthest, 0);
    EXPECT_FALSE(fs::exists(File("damaged-1.db")));
}

TEST_F(SaveTest, ASecondGameOnTheSameFolderIsRefused) {
    // The fixture's runtime already holds the folder.
    EXPECT_THAT([] { SaveStore(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(SaveTest, NothingIsStoredAfterAnEraseNorComesBackFromTheCopy) {
    Preferences::SetInt("gold", 5);
    Relaunch();
    Use<SaveStore>().EraseAndFreeze();
    Preferences::SetInt("money", 1);
    Relaunch();
    EXPECT_TRUE(Use<SaveStore>().Contents().preferences.empty());
    runtime.reset();
    // Emptying save.db makes the launch turn to the copy, which must have been erased too.
    fs::resize_file(File("save.db"), 0);
    Reopen();
    EXPECT_TRUE(Use<SaveStore>().Contents().preferences.empty());
}

}  // namespace
}  // namespace duskline
