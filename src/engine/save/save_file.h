#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/save/save_store.h"

namespace duskline {

class Database;

/// The save as a launch finds it.
struct LoadedSave {
    SaveContents contents;
    /// What the copy holds; empty when there is none.
    SaveContents copy;
    SaveRecovery recovery = SaveRecovery::None;
};

/// The save on disk: "save.db", a copy that the game brings up to date after each level, and a lock that keeps a
/// second game out.
class SaveFile {
public:
    /// Throws std::runtime_error when another game holds the folder.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    /// Waits for a copy still being written.
    ~SaveFile();

    /// Reads the save and its copy. A damaged file is set aside; the copy takes over from a damaged save, and a
    /// damaged copy is made again from the save.
    LoadedSave Load();
    /// Stores the named entries, or their absence, as one transaction. Gives the reason when it fails.
    std::optional<std::string> Write(const SaveContents& contents, const std::set<std::string>& preferences,
                                     const std::set<std::string>& records);
    /// The same for the copy, away from the frame: a later call joins one that has not started yet.
    void WriteCopy(const SaveContents& contents, const std::set<std::string>& preferences,
                   const std::set<std::string>& records);
    /// Why the copy could not be written, once.
    std::optional<std::string> TakeCopyFailure();

private:
    struct CopyWork {
        SaveContents contents;
        std::set<std::string> preferences;
        std::set<std::string> records;
    };

    LoadedSave Recover(bool isDamaged);
    void SetAside(const std::filesystem::path& file) const;
    void Keep(const SaveContents& contents, const std::filesystem::path& file) const;
    void WriteCopies();

    std::filesystem::path folder;
    std::filesystem::path savePath;
    std::filesystem::path copyPath;
    int lock = -1;
    std::unique_ptr<Database> database;
    /// Why nothing may be written: a save that could be neither read nor set aside is still in place.
    std::optional<std::string> obstacle;

    std::mutex copyMutex;
    std::condition_variable copyWaiting;
    std::optional<CopyWork> copyWork;
    /// What the last copy could not write.
    std::optional<CopyWork> retryWork;
    std::optional<std::string> copyFailure;
    bool stopping = false;
    std::thread copier;
};

}  // namespace duskline
