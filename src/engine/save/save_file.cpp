/*
 * Keeps the save and its copy as two databases in one folder, under a lock held for the object's
 * lifetime. Load reads both and must come before Write, since it decides whether an obstacle
 * forbids writing; Recover takes over when the save is missing or unreadable. Write stores on the
 * caller's thread through a connection that stays open. WriteCopy only queues work for the copier
 * thread, and copyMutex guards the queue, the work to retry, the last failure and the stop flag.
 */
#include "engine/save/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/database.h"

namespace duskline {
namespace {

namespace fs = std::filesystem;

/// A database is its file, and the log and index beside it.
constexpr const char* fileSuffixes[] = {"", "-wal", "-shm"};

template <class Table>
std::set<std::string> KeysOf(const Table& table) {
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    return keys;
}

/// A reader cannot put away the log and index that it opens beside a file, so they stay unless they hold nothing.
void PutAwayEmptyLog(const fs::path& file) {
    std::error_code missing;
    const auto logSize = fs::file_size(file.string() + "-wal", missing);
    // A log with bytes in it may hold transactions that the main file lacks, so removing it could
    // lose them.
    if (!missing && logSize > 0) return;
    fs::remove(file.string() + "-wal", missing);
    fs::remove(file.string() + "-shm", missing);
}

SaveContents Read(const fs::path& file) {
    // Declared before the database is opened, so that its destructor runs after the connection has
    // closed, on a throw as well.
    struct Tidy {
        const fs::path& file;
        ~Tidy() { PutAwayEmptyLog(file); }
    } tidy{file};
    try {
        return Database(file, Database::Access::Read).ReadAll();
    } catch (const DatabaseError& failure) {
        // Read frozen, the file would lack whatever its log still holds.
        std::error_code missing;
        const auto logSize = fs::file_size(file.string() + "-wal", missing);
        // In WAL mode even a reader needs the index file, which SQLite cannot create on a
        // read-only disk. That failure is not damage, and with no log to miss, the main file alone
        // is complete.
        if (failure.isDamage || (!missing && logSize > 0)) throw;
        return Database(file, Database::Access::ReadFrozen).ReadAll();
    }
}

void Remove(const fs::path& file) {
    for (const char* suffix : fileSuffixes) fs::remove(file.string() + suffix);
}

// Brings the named keys of one table up to the state of another and adds them to the pending keys.
// With a pending {a: 1}, a source {b: 2} and changed keys {a, b}, the result is {b: 2} with a and
// b pending, so the writer deletes a and stores b.
template <class Table>
void Merge(Table& into, std::set<std::string>& keys, const Table& from, const std::set<std::string>& changed) {
    for (const std::string& key : changed) {
        keys.insert(key);
        const auto entry = from.find(key);
        if (entry == from.end()) {
            into.erase(key);
        } else {
            into[key] = entry->second;
        }
    }
}

}  // namespace

SaveFile::SaveFile(fs::path dataFolder)
    : folder(std::move(dataFolder)), savePath(folder / "save.db"), copyPath(folder / "save.backup.db") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The lock sits on the folder and ends when the descriptor closes, also when the process dies.
    // O_CLOEXEC keeps a program started from the game from holding it on.
    lock = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a lock held elsewhere stops the launch; a folder that cannot be opened or locked lets
    // the game run without one.
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run after a throwing constructor, so the descriptor is closed here.
    close(lock);
    throw std::runtime_error(Format("Duskline is already running with the save in {}", folder.string()));
}

SaveFile::~SaveFile() {
    {
        const std::scoped_lock guard(copyMutex);
        // Set under the mutex, or the copier could test its condition just before and then sleep
        // through the notification.
        stopping = true;
    }
    copyWaiting.notify_one();
    if (copier.joinable()) copier.join();
    // Closed before the lock is released, so that a second game cannot get in while SQLite still
    // folds its log into the save.
    database.reset();
    if (lock >= 0) close(lock);
}

LoadedSave SaveFile::Load() {
    std::error_code ignored;
    if (!fs::exists(savePath, ignored)) return Recover(false);
    LoadedSave loaded;
    try {
        loaded.contents = Read(savePath);
    } catch (const DatabaseError& failure) {
        Log::Warning(Format("{} cannot be read: {}", savePath.string(), failure.what()));
        // The file may be whole and only out of reach, so nothing may be written over it in this
        // run.
        if (!failure.isDamage) obstacle = failure.what();
        return Recover(failure.isDamage);
    }
    // The copy is not made again from the save: a record in it may be damaged in a way that only the game can tell.
    try {
        if (fs::exists(copyPath, ignored)) {
            loaded.copy = Read(copyPath);
            return loaded;
        }
    } catch (const DatabaseError& failure) {
        Log::Warning(Format("{} cannot be read: {}", copyPath.string(), failure.what()));
        // A copy that is merely out of reach stays where it is; only a damaged one is replaced.
        if (!failure.isDamage) return loaded;
        try {
            SetAside(copyPath);
        } catch (const std::runtime_error& setAsideFailure) {
            Log::Warning(Format("no copy of the save could be made: {}", setAsideFailure.what()));
            return loaded;
        }
    }
    try {
        Keep(loaded.contents, copyPath);
        // Set only after Keep has succeeded, so that the store does not take a copy for granted
        // that is not on disk.
        loaded.copy = loaded.contents;
    } catch (const std::runtime_error& failure) {
        Log::Warning(Format("no copy of the save could be made: {}", failure.what()));
    }
    return loaded;
}

LoadedSave SaveFile::Recover(bool isDamaged) {
    LoadedSave loaded;
    bool copyIsDamaged = false;
    std::error_code ignored;
    const bool hasCopy = fs::exists(copyPath, ignored);
    try {
        if (hasCopy) loaded.contents = Read(copyPath);
    } catch (const DatabaseError& failure) {
        Log::Warning(Format("{} cannot be read: {}", copyPath.string(), failure.what()));
        copyIsDamaged = true;
    }
    loaded.copy = loaded.contents;
    // The save is still in place, so what the copy gave serves this run and neither file is moved.
    if (obstacle) return loaded;
    if (isDamaged || hasCopy) {
        // A damaged save without a copy is Lost, and a missing save with a readable copy is
        // Restored. A first launch has neither and does not get here.
        loaded.recovery = copyIsDamaged || !hasCopy ? SaveRecovery::Lost : SaveRecovery::Restored;
        Log::Warning(loaded.recovery == SaveRecovery::Restored
                         ? Format("the save was taken from {}", copyPath.string())
                         : std::string("the save could not be taken from its copy either, and starts afresh"));
    }
    try {
        if (copyIsDamaged) SetAside(copyPath);
        // A log can remain without its main file. It is moved away too, because Keep would delete
        // it.
        if (isDamaged || fs::exists(savePath.string() + "-wal")) SetAside(savePath);
        Keep(loaded.contents, savePath);
    } catch (const std::runtime_error& failure) {
        // On a first launch there is nothing to protect, so Write may still try to create the file
        // later.
        if (isDamaged || hasCopy) obstacle = failure.what();
    }
    return loaded;
}

void SaveFile::SetAside(const fs::path& file) const {
    fs::path aside;
    // Takes the first number with neither a database nor a log: if damaged-1.db and
    // damaged-2.db-wal exist, the file becomes damaged-3.db.
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++number) {
        aside = folder / Format("damaged-{}.db", number);
    }
    // The log and index move under the same new name, since SQLite finds them by the name of the
    // database.
    for (const char* suffix : fileSuffixes) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    Log::Warning(Format("{} was set aside as {}", file.string(), aside.string()));
}

// Written under another name first, so that the file is never there by half.
void SaveFile::Keep(const SaveContents& contents, const fs::path& file) const {
    const fs::path draft = folder / "draft.db";
    // An interrupted run may have left a draft, whose rows would otherwise end up in the new file.
    Remove(draft);
    try {
        Database(draft, Database::Access::Write)
            .Write(contents, KeysOf(contents.preferences), KeysOf(contents.records));
        // The connection above closed at the end of its statement, which normally folds the log
        // into the file and deletes it. A log still there means that this failed.
        if (fs::exists(draft.string() + "-wal")) throw std::runtime_error("the disk took only part of it");
        // A log left beside the old file would be played into the new one.
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
        fs::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        // Errors are ignored here so that the first failure is the one thrown on.
        for (const char* suffix : fileSuffixes) fs::remove(draft.string() + suffix, ignored);
        throw;
    }
}

std::optional<std::string> SaveFile::Write(const SaveContents& contents, const std::set<std::string>& preferences,
                                           const std::set<std::string>& records) {
    if (obstacle) return obstacle;
    try {
        if (!database) database = std::make_unique<Database>(savePath, Database::Access::Write);
        database->Write(contents, preferences, records);
        return std::nullopt;
    } catch (const DatabaseError& failure) {
        // Dropping the connection ends the open transaction, and the next call opens the file
        // anew.
        database.reset();
        return failure.what();
    }
}

void SaveFile::WriteCopy(const SaveContents& contents, const std::set<std::string>& preferences,
                         const std::set<std::string>& records) {
    if (obstacle) return;
    {
        const std::scoped_lock guard(copyMutex);
        // A call without changes still goes on when an earlier copy failed, as that work has
        // waited for it.
        if (preferences.empty() && records.empty() && !retryWork) return;
        // Joins work not yet started, or else builds on what failed last, so that no change is
        // dropped.
        if (!copyWork) copyWork = std::exchange(retryWork, std::nullopt).value_or(CopyWork{});
        Merge(copyWork->contents.preferences, copyWork->preferences, contents.preferences, preferences);
        Merge(copyWork->contents.records, copyWork->records, contents.records, records);
        if (!copier.joinable()) copier = std::thread(&SaveFile::WriteCopies, this);
    }
    copyWaiting.notify_one();
}

std::optional<std::string> SaveFile::TakeCopyFailure() {
    const std::scoped_lock guard(copyMutex);
    return std::exchange(copyFailure, std::nullopt);
}

// Opened for each copy and closed after it, so that no log is left beside the copy.
void SaveFile::WriteCopies() {
    std::unique_lock guard(copyMutex);
    while (true) {
        copyWaiting.wait(guard, [this] { return stopping || copyWork; });
        // Waking without work means stopping. Work still queued at that point is written first.
        if (!copyWork) return;
        CopyWork work = std::move(*copyWork);
        copyWork.reset();
        // Unlocked while the disk is busy, so that WriteCopy does not hold up the frame. The work
        // was moved out, so nothing else reaches it.
        guard.unlock();
        std::optional<std::string> failure;
        try {
            Database(copyPath, Database::Access::Write).Write(work.contents, work.preferences, work.records);
        } catch (const DatabaseError& error) {
            failure = error.what();
        }
        guard.lock();
        if (!failure) continue;
        copyFailure = failure;
        // Tried again with the next copy, under whatever that one brings.
        if (copyWork) {
            // The newer work goes on top: with a failed {a: 1} and a queued {a: 2}, the retry
            // holds {a: 2}.
            Merge(work.contents.preferences, work.preferences, copyWork->contents.preferences, copyWork->preferences);
            Merge(work.contents.records, work.records, copyWork->contents.records, copyWork->records);
        }
        copyWork.reset();
        // Parked apart from copyWork, which would wake this loop again at once and keep it
        // spinning on a failing disk.
        retryWork = std::move(work);
    }
}

}  // namespace duskline
