/*
 * Sends each message through Write to standard error and, once SetFile has opened one, to a log
 * file. Errors are also counted, and go to the sink instead of the console when one is set. All of
 * it shares one LogState.
 */
#include "engine/core/log.h"

#include <fstream>
#include <iostream>

namespace duskline {
namespace {

/// A fault that repeats every frame must not fill the player's disk.
constexpr std::size_t maxFileBytes = 1 << 20;

struct LogState {
    bool infoEnabled = true;
    int errorCount = 0;
    std::ofstream file;
    std::size_t fileBytes = 0;
    std::function<void(const std::string&)> errorSink;
};

// Built on first use, so logging also works from the initialisers of other statics.
LogState& State() {
    static LogState state;
    return state;
}

void Write(std::string_view level, std::string_view message, bool toConsole = true) {
    if (toConsole) std::cerr << level << message << '\n';
    LogState& state = State();
    // Checked before writing, so the last line may run past the limit.
    if (!state.file.is_open() || state.fileBytes > maxFileBytes) return;
    // endl flushes every line, so that a crash does not lose the latest ones.
    state.file << level << message << std::endl;
    state.fileBytes += level.size() + message.size();
}

}  // namespace

void Log::Info(std::string_view message) {
    if (State().infoEnabled) Write("", message);
}

void Log::SetInfoEnabled(bool enabled) {
    State().infoEnabled = enabled;
}

void Log::Warning(std::string_view message) {
    Write("warning: ", message);
}

void Log::Error(std::string_view message) {
    LogState& state = State();
    ++state.errorCount;
    // A sink replaces only the console; the file still gets the error.
    Write("error: ", message, !state.errorSink);
    if (state.errorSink) state.errorSink(std::string(message));
}

int Log::ErrorCount() {
    return State().errorCount;
}

void Log::SetFile(const std::filesystem::path& file) {
    State().file = file.empty() ? std::ofstream() : std::ofstream(file);
    State().fileBytes = 0;
}

void Log::SetErrorSink(std::function<void(const std::string&)> sink) {
    State().errorSink = std::move(sink);
}

}  // namespace duskline
