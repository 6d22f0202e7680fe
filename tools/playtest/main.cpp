/*
 * Plays a script against a game that lives in this process, one command line at a time from
 * standard input. The flags become a RunState, built by FirstState for a new run or by
 * TakeHandedOverState after a relaunch. RunScript then passes each line to Command::Run, and the
 * first exception ends the script. The exit status joins that result with the errors logged by
 * this process and by those before it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/json.h"
#include "engine/platform/command_line.h"
#include "engine/platform/data_folder.h"
#include "playtest/command.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

struct Flags {
    RunState state;
    // Size and quality stay empty when their flags are absent, so that FirstState can keep the
    // defaults of RunState.
    std::optional<Vec2> size;
    std::optional<RenderPreset> quality;
    std::string resumeFile;
};

// Text that does not parse leaves the clock as it was and returns false. The count is stored
// unconverted, and Playthrough reads it back as milliseconds.
bool SetClock(RunState& state, const std::string& text) {
    const std::optional<DateTime> time = ParseDateTime(text, "yyyy-MM-dd HH:mm:ss");
    if (time) state.clockStart = time->time_since_epoch().count();
    return time.has_value();
}

std::optional<int> ParseFlags(Flags& flags, int argc, char** argv) {
    RunState& state = flags.state;
    // Set before the flags are parsed, so that --clock replaces it.
    SetClock(state, "2030-01-31 09:00:00");
    // Text that is no number becomes -1, so one test refuses it along with negative seeds; 0
    // passes.
    const auto readSeed = [&](const std::string& text) { return (state.seed = ParseInt(text).value_or(-1)) >= 0; };
    CommandLine line("Plays the game from a script, with no window; see docs/playtest.md.");
    line.AddText("script", "FILE", state.scriptName, "One command a line; - reads standard input");
    line.AddText("--data", "DIR", state.dataFolder, "The data folder (default: a fresh temporary one)");
    line.AddOption("--seed", "N", readSeed, "The seed of the game's random numbers (default: 1)");
    line.AddOption(
        "--clock", "\"YYYY-MM-DD HH:MM:SS\"", [&](const std::string& text) { return SetClock(state, text); },
        "The device clock at launch (default: 2030-01-31 09:00:00)");
    line.AddSize(flags.size, "The screen's size (default: 540x960)");
    line.AddQuality(flags.quality, "Picture quality (default: low)");
    line.AddFolder("--content", state.extraContent, "Content that is searched before the game's own");
    line.AddFlag("--debug", state.debug, "Show the debug console's button");
    line.AddFlag("--keep-going", state.keepGoing, "Go on after the game logs an error; the run still fails");
    line.AddText("--resume", "FILE", flags.resumeFile, "Used by relaunch");
    return line.Parse(argc, argv);
}

/// The script becomes standard input, which a relaunched process inherits along with its place in it.
void OpenScript(const std::string& name) {
    if (name.empty()) throw std::runtime_error("name a script, or - for standard input");
    if (name == "-") return;
    // Opening a directory for reading would succeed and only the reads would fail, which ReadLine
    // takes for the end of the script. An empty run would then pass, so a directory counts as
    // unreadable here.
    const int file = std::filesystem::is_directory(name) ? -1 : open(name.c_str(), O_RDONLY);
    if (file < 0 || dup2(file, STDIN_FILENO) < 0) throw std::runtime_error("cannot read " + name);
    close(file);
}

RunState FirstState(const Flags& flags) {
    RunState state = flags.state;
    // Comes before the temporary folder is made, so that a script that cannot be read leaves no
    // folder behind.
    OpenScript(state.scriptName);
    state.screenSize = flags.size.value_or(state.screenSize);
    state.quality = flags.quality.value_or(state.quality);
    // Must be noted before the folder gets its name, because an empty name is the only sign that
    // --data was absent. main deletes the folder only when this is set.
    state.temporaryData = state.dataFolder.empty();
    if (state.temporaryData) state.dataFolder = MakeTemporaryFolder();
    if (const auto problem = CheckDataFolder(state.dataFolder)) {
        if (!problem->canGoOn) throw std::runtime_error(problem->what);
        std::fprintf(stderr, "playtest: the game cannot save for now: %s\n", problem->what.c_str());
    }
    return state;
}

/// Unbuffered, so that no line is lost to a relaunch.
bool ReadLine(std::string& line) {
    line.clear();
    for (char letter = 0; read(STDIN_FILENO, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return true;
    }
    // A last line without a newline still counts: "a\nb" gives "a", then "b", then false. A blank
    // line returns true above, so it does not end the script.
    return !line.empty();
}

void ReportFailedLine(const RunState& state, const std::string& line, const char* why) {
    std::vector<std::string> texts = VisibleTexts();
    for (std::string& text : texts) text = JsonString(text);
    std::fprintf(stderr, "%s:%d: %s: %s\non screen: %s\n", state.scriptName.c_str(), state.line, line.c_str(), why,
                 JsonList(texts).c_str());
}

bool RunScript(const RunState& state) {
    Playthrough game(state);
    std::string line = "relaunch";
    try {
        // The line number is above 0 only after a relaunch, when the game has to be running again
        // before the next command.
        if (state.line > 0) game.Launch();
        while (ReadLine(line)) {
            ++game.state.line;
            Command::Run(game, line);
        }
        // Errors that come up while quitting are reported against this text instead of the last
        // command.
        line = "the end of the script";
        game.Quit();
    } catch (const std::exception& failure) {
        ReportFailedLine(game.state, line, failure.what());
        return false;
    }
    return true;
}

}  // namespace
}  // namespace duskline

int main(int argc, char** argv) {
    using namespace duskline;
    Flags flags;
    if (const auto status = ParseFlags(flags, argc, argv)) return *status;
    try {
        const RunState state = flags.resumeFile.empty() ? FirstState(flags) : TakeHandedOverState(flags.resumeFile);
        if (state.keepGoing) KeepGoingAfterErrors();
        bool held = RunScript(state);
        // The state here is the one the process began with, so the sum counts nothing twice: 2
        // errors before a relaunch and 1 after it make 3. A line that failed has already been
        // reported, hence the test of held.
        if (const int errors = state.errorsBefore + Log::ErrorCount(); held && errors > 0) {
            std::fprintf(stderr, "%s: every line held, but the game logged %d error%s\n", state.scriptName.c_str(),
                         errors, errors == 1 ? "" : "s");
            held = false;
        }
        // RestartProcess never returns, so the folder lasts through relaunches until the last
        // process gets here.
        if (state.temporaryData) std::filesystem::remove_all(state.dataFolder);
        return held ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
