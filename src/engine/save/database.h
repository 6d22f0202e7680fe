#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/save/save_store.h"

namespace duskline {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}

    /// Whether the file is at fault, and not the disk.
    bool isDamage;
};

/// A connection to a file with the save's two tables. Every operation throws DatabaseError when it fails.
class Database {
public:
    enum class Access {
        /// Leaves a file that turns out to be damaged exactly as it was.
        Read,
        /// For a disk that cannot be written at all.
        ReadFrozen,
        /// Creates what is missing.
        Write,
    };

    Database(const std::filesystem::path& file, Access access);
    ~Database();

    SaveContents ReadAll();
    void Write(const SaveContents& contents, const std::set<std::string>& preferences,
               const std::set<std::string>& records);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace duskline
