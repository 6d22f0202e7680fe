#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/save/save_store.h"

namespace duskline {

class Database;

/// The save on disk: "save.db", a copy from the last good launch, and a lock that keeps a second game out.
class SaveFile {
public:
    /// Throws std::runtime_error when another game holds the folder.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    /// Reads the save. A damaged one is set aside, and the copy takes over.
    SaveContents Load();
    /// Stores the named entries, or their absence, as one transaction. Gives the reason when it fails.
    std::optional<std::string> Write(const SaveContents& contents, const std::set<std::string>& preferences,
                                     const std::set<std::string>& records);

private:
    SaveContents Recover(bool isDamaged);
    void SetAside(const std::filesystem::path& file) const;
    void Keep(const SaveContents& contents, const std::filesystem::path& file) const;

    std::filesystem::path folder;
    std::filesystem::path savePath;
    std::filesystem::path copyPath;
    int lock = -1;
    std::unique_ptr<Database> database;
    /// Why nothing may be written: a save that could be neither read nor set aside is still in place.
    std::optional<std::string> obstacle;
};

}  // namespace duskline
