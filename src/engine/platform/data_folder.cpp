/*
 * Finds out whether a folder can hold the save by making it and writing a trial file there.
 * CheckDataFolder first rules out a path that is a file, then makes the folder, then tries a
 * write; the first step to fail gives the answer. System error codes become a sentence for the
 * player, and those about room or a read-only disk also set canGoOn.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/format.h"

namespace duskline {
namespace {

namespace fs = std::filesystem;

/// A save's first write is about this large.
constexpr std::size_t probeSize = 16 * 1024;

/// The deepest part of the path that exists.
fs::path ExistingPart(fs::path path) {
    // An error counts as not existing, so the walk goes on upward. It ends at a root, which has no
    // relative part, or at an empty path.
    std::error_code ignored;
    while (!path.empty() && !fs::exists(path, ignored) && path.has_relative_path()) path = path.parent_path();
    return path;
}

DataFolderProblem ProblemOf(int error, const fs::path& folder, std::string_view doing) {
    switch (error) {
        case EACCES:
        case EPERM: return {Format("there is no permission to {} {}", doing, folder.string())};
        case EROFS: return {Format("{} is on a disk that is read-only", folder.string()), true};
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return {Format("there is no room to write in {}", folder.string()), true};
        default: return {Format("{} cannot be used: {}", folder.string(), std::strerror(error))};
    }
}

std::optional<DataFolderProblem> Make(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists gives false with no error, which is a success too.
    if (fs::create_directories(folder, error) || !error) return std::nullopt;
    // With /a/b/c wanted and /a/b a file, the walk stops at /a/b, and the message names that.
    if (std::error_code ignored; !fs::is_directory(ExistingPart(folder), ignored)) {
        return DataFolderProblem{
            Format("{} cannot be made: {} is a file", folder.string(), ExistingPart(folder).string())};
    }
    return ProblemOf(error.value(), folder, "make");
}

/// Writes a file as large as a first save, and takes it away again.
std::optional<DataFolderProblem> TryWriting(const fs::path& folder) {
    std::string name = (folder / ".written-XXXXXX").string();
    // mkstemp writes the real name over the X's, which is the name that unlink needs.
    const int file = mkstemp(name.data());
    if (file < 0) return ProblemOf(errno, folder, "write in");
    static const std::array<char, probeSize> bytes{};
    const ssize_t written = write(file, bytes.data(), bytes.size());
    // A write cut short has met the end of the room.
    const int error = written == static_cast<ssize_t>(bytes.size()) ? 0 : written < 0 ? errno : ENOSPC;
    // The error is already taken from errno, which close and unlink may change.
    close(file);
    unlink(name.c_str());
    if (error == 0) return std::nullopt;
    return ProblemOf(error, folder, "write in");
}

}  // namespace

std::optional<DataFolderProblem> CheckDataFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        return DataFolderProblem{Format("{} is a file, not a folder", folder.string())};
    }
    if (auto problem = Make(folder)) return problem;
    return TryWriting(folder);
}

}  // namespace duskline
