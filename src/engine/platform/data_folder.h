#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace duskline {

/// What keeps a folder from holding the save.
struct DataFolderProblem {
    /// For the player, such as "/home/ann/games is a file, not a folder".
    std::string what;
    /// A full or read-only disk may get room or be mounted writable while the game runs, which tells the player so
    /// itself; anything else stays wrong until the player sees to it.
    bool canGoOn = false;
};

/// Makes the folder when it is missing, and tries writing in it.
std::optional<DataFolderProblem> CheckDataFolder(const std::filesystem::path& folder);

}  // namespace duskline
