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

SaveContents Read(const fs::path& file) {
    try {
        return Database(file, Database::Access::Read).ReadAll();
    } catch (const DatabaseError& failure) {
        // Read frozen, the file would lack whatever its log still holds.
        std::error_code missing;
        const auto logSize = fs::file_size(file.string() + "-wal", missing);
        if (failure.isDamage || (!missing && logSize > 0)) throw;
        return Database(file, Database::Access::ReadFrozen).ReadAll();
    }
}

void Remove(const fs::path& file) {
    for (const char* suffix : fileSuffixes) fs::remove(file.string() + suffix);
}

}  // namespace

SaveFile::SaveFile(fs::path dataFolder)
    : folder(std::move(dataFolder)), savePath(folder / "save.db"), copyPath(folder / "save.backup.db") {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(lock);
    throw std::runtime_error(Format("Duskline is already running with the save in {}", folder.string()));
}

SaveFile::~SaveFile() {
    database.reset();
    if (lock >= 0) close(lock);
}

SaveContents SaveFile::Load() {
    std::error_code ignored;
    if (!fs::exists(savePath, ignored)) return Recover(false);
    SaveContents contents;
    try {
        contents = Read(savePath);
    } catch (const DatabaseError& failure) {
        Log::Warning(Format("{} cannot be read: {}", savePath.string(), failure.what()));
        if (!failure.isDamage) obstacle = failure.what();
        return Recover(failure.isDamage);
    }
    try {
        Keep(contents, copyPath);
    } catch (const std::runtime_error& failure) {
        Log::Warning(Format("no copy of the save could be made: {}", failure.what()));
    }
    return contents;
}

SaveContents SaveFile::Recover(bool isDamaged) {
    SaveContents contents;
    bool copyIsDamaged = false;
    std::error_code ignored;
    const bool hasCopy = fs::exists(copyPath, ignored);
    try {
        if (hasCopy) contents = Read(copyPath);
    } catch (const DatabaseError& failure) {
        Log::Warning(Format("{} cannot be read: {}", copyPath.string(), failure.what()));
        copyIsDamaged = true;
    }
    if (obstacle) return contents;
    try {
        if (copyIsDamaged) SetAside(copyPath);
        if (isDamaged || fs::exists(savePath.string() + "-wal")) SetAside(savePath);
        Keep(contents, savePath);
    } catch (const std::runtime_error& failure) {
        if (isDamaged || hasCopy) obstacle = failure.what();
    }
    return contents;
}

void SaveFile::SetAside(const fs::path& file) const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++number) {
        aside = folder / Format("damaged-{}.db", number);
    }
    for (const char* suffix : fileSuffixes) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    Log::Warning(Format("{} was set aside as {}", file.string(), aside.string()));
}

// Written under another name first, so that the file is never there by half.
void SaveFile::Keep(const SaveContents& contents, const fs::path& file) const {
    const fs::path draft = folder / "draft.db";
    Remove(draft);
    Database(draft, Database::Access::Write).Write(contents, KeysOf(contents.preferences), KeysOf(contents.records));
    if (fs::exists(draft.string() + "-wal")) throw std::runtime_error("the disk took only part of it");
    fs::rename(draft, file);
}

std::optional<std::string> SaveFile::Write(const SaveContents& contents, const std::set<std::string>& preferences,
                                           const std::set<std::string>& records) {
    if (obstacle) return obstacle;
    try {
        if (!database) database = std::make_unique<Database>(savePath, Database::Access::Write);
        database->Write(contents, preferences, records);
        return std::nullopt;
    } catch (const DatabaseError& failure) {
        database.reset();
        return failure.what();
    }
}

}  // namespace duskline
