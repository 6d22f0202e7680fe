/*
 * Loads a content folder in a runtime of its own, counts the distinct faults logged meanwhile, and
 * turns that count into the exit code. CheckAllContent is handed the tree checks, and the closing
 * checks follow once it returns, so they can use what the trees left behind.
 */
#include <cstdio>

#include "check-content/content_rule.h"
#include "engine/content/content_check.h"
#include "engine/content/content_files.h"
#include "engine/platform/command_line.h"

namespace duskline {
namespace {

/// Prints each fault once, however many scenes share the template that has it, and gives their number.
int CheckFolder(const std::filesystem::path& folder) {
    std::set<std::string> faults;
    Log::SetErrorSink([&faults](const std::string& fault) {
        if (faults.insert(fault).second) std::fprintf(stderr, "%s\n", fault.c_str());
    });
    {
        // The inner scope ends the runtime before the sink is reset, so faults logged as it shuts
        // down still count.
        const Runtime runtime({.contentFolders = {folder}});
        CheckAllContent(&ContentRule::CheckTree);
        ContentRule::CheckAtEnd();
    }
    // The sink refers to the local set, so it must be gone before this function returns.
    Log::SetErrorSink({});
    return static_cast<int>(faults.size());
}

}  // namespace
}  // namespace duskline

int main(int argc, char** argv) {
    using namespace duskline;
    std::string folder = ContentFiles::DefaultFolder();
    CommandLine commandLine("Loads every scene, template and asset, and reports each fault as file:line.");
    commandLine.AddText("content", "DIR", folder, "The folder to check (default: the game's own content)");
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    if (std::error_code missing; !std::filesystem::is_directory(folder, missing)) {
        // A plain file fails the test above just as a missing path does; this tells the two apart
        // for the message.
        const bool exists = std::filesystem::exists(folder, missing);
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), exists ? "is not a folder" : "no such folder");
        return EXIT_FAILURE;
    }
    const int faults = CheckFolder(folder);
    std::printf("%d fault%s\n", faults, faults == 1 ? "" : "s");
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
