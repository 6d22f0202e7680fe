/*
 * Hands a run from one process to the next through a YAML file in a fresh temporary folder.
 * RestartProcess writes the state and runs the same program again with --resume;
 * TakeHandedOverState reads the file there and removes it.
 */
#include "playtest/run_state.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace duskline {

void RunState::Report::Describe(Fields& fields) {
    fields.Optional("kind", kind);
    fields.Optional("name", name);
    fields.Optional("json", json);
}

// A new field of RunState has to be listed here too, or it falls back to its default after a
// relaunch.
void RunState::Describe(Fields& fields) {
    fields.Optional("scriptName", scriptName);
    fields.Optional("line", line);
    fields.Optional("dataFolder", dataFolder);
    fields.Optional("temporaryData", temporaryData);
    fields.Optional("extraContent", extraContent);
    fields.Optional("seed", seed);
    fields.Optional("screenSize", screenSize);
    fields.Optional("quality", quality);
    fields.Optional("debug", debug);
    fields.Optional("keepGoing", keepGoing);
    fields.Optional("errorsBefore", errorsBefore);
    fields.Optional("clockStart", clockStart);
    fields.Optional("frames", frames);
    fields.Optional("ads", ads);
    fields.Optional("reachable", reachable);
    fields.Optional("drawEveryFrame", drawEveryFrame);
    fields.Optional("scenes", scenes);
    fields.Optional("reports", reports);
}

void RestartProcess(const RunState& state) {
    const std::filesystem::path file = MakeTemporaryFolder() / "state.yaml";
    const std::filesystem::path program = "/proc/self/exe";
    RunState next = state;
    // The new process counts its logged errors from 0, so this one's are added here.
    next.errorsBefore += Log::ErrorCount();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program is replaced.
    std::ofstream(file) << ToYaml(Codec<RunState>::Write(next));
    // Replacing the program drops whatever stdio still holds in its buffers.
    std::fflush(nullptr);
    // Descriptors 0 to 2 stay open, since standard input holds the place in the script. Others
    // would otherwise leak into the new process.
    closefrom(STDERR_FILENO + 1);
    execl(program.c_str(), "playtest", "--resume", file.c_str(), nullptr);
    // Reached only when execl fails.
    std::perror("playtest: relaunch");
    std::_Exit(EXIT_FAILURE);
}

RunState TakeHandedOverState(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    std::string fault;
    RunState state;
    ReadContext context;
    Codec<RunState>::Read(ParseYaml(text.str(), "state.yaml", fault).value_or(Node()), state, context);
    // A state written while a script line runs has a line of at least 1, so 0 means that the file
    // did not come from one.
    if (state.line == 0 || !context.faults.empty()) throw std::runtime_error("--resume is for relaunch alone");
    std::filesystem::remove(file);
    // This removes a folder only when it is empty, so the file has to go first.
    std::filesystem::remove(file.parent_path());
    return state;
}

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "duskline-playtest-XXXXXX";
    // mkdtemp writes the final name over the six X's, which is why it gets the string's own
    // buffer.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace duskline
