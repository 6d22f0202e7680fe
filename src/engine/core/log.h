#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace duskline {

class Log {
public:
    /// The game's own notes; dropped while switched off.
    static void Info(std::string_view message);
    static void SetInfoEnabled(bool enabled);

    /// Something the player's machine did wrong and the game got over. Always written.
    static void Warning(std::string_view message);
    /// A fault in the code or the content, or a save that failed. Always written; fails any test.
    static void Error(std::string_view message);
    static int ErrorCount();

    /// Also writes to this file from now on; an empty path stops that.
    static void SetFile(const std::filesystem::path& file);
    /// Hands errors to the sink in place of standard error; an empty sink stops that.
    static void SetErrorSink(std::function<void(const std::string&)> sink);
};

}  // namespace duskline
