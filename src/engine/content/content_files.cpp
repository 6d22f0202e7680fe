/*
 * Finds content by relative path, first among the texts added in memory and then in the content
 * folders, where the first folder that has the file wins. Yaml builds on Read and keeps each
 * parsed tree, so a file is parsed and its faults are logged once, until Add or ForgetParsed drops
 * the result. Read also notes the paths it was asked for, and WasRead answers from them.
 */
#include "engine/content/content_files.h"

#include <malloc.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace duskline {

namespace fs = std::filesystem;

ContentFiles::ContentFiles() : folders(Runtime::Current().Settings().contentFolders), ownFolder(DefaultFolder()) {
    if (folders.empty()) folders.push_back(ownFolder);
}

fs::path ContentFiles::DefaultFolder() {
    std::error_code ignored;
    const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programs / "../share/duskline/content";
    // The installed folder wins if it exists. Normalizing only edits the text of the path:
    // "/usr/bin/../share" becomes "/usr/share".
    return (fs::is_directory(installed, ignored) ? installed : programs / DUSKLINE_CONTENT_FROM_BIN).lexically_normal();
}

bool ContentFiles::Exists(const std::string& path) const {
    return added.contains(path) || parsed.contains(path) || Locate(path);
}

std::optional<std::string> ContentFiles::Read(const std::string& path) {
    // Noted before the lookup, so even a missing file counts as read.
    read.insert(path);
    if (const auto found = added.find(path); found != added.end()) return found->second;
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void ContentFiles::ForgetParsed() {
    parsed.clear();
    malloc_trim(0);  // Without this the allocator keeps the pages of so many small nodes.
}

// The pointer outlives the parsing of other files, as a std::map does not move its elements.
// ForgetParsed, or Add with the same path, ends it.
const Node* ContentFiles::Yaml(const std::string& path) {
    if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;
    const auto text = Read(path);
    if (!text) return nullptr;
    const std::string name = NameOf(path);
    std::string fault;
    auto node = ParseYaml(*text, name, fault);
    if (!node) {
        Log::Error(fault);
        node = ParseYaml("", name, fault);
    } else if (node->IsNull()) {
        // Left alone, an empty scene loads as nothing at all, and the screen stays black.
        node->source.ReportFault("the file is empty");
    }
    return &(parsed[path] = std::move(node).value_or(Node()));
}

std::string ContentFiles::NameOf(const std::string& path) const {
    if (added.contains(path)) return "content/" + path;
    std::error_code missing;
    for (const fs::path& root : folders) {
        // Goes through the folders in Locate's order, so the name fits the file that Read opens.
        if (!fs::is_regular_file(root / path, missing)) continue;
        return fs::equivalent(root, ownFolder, missing) ? "content/" + path : (root / path).string();
    }
    return "content/" + path;
}

std::vector<std::string> ContentFiles::List(const std::string& folder) const {
    // The same path may lie in several folders but is listed once; the set also does the sorting.
    std::set<std::string> paths;
    for (const auto& [path, text] : added) {
        if (path.starts_with(folder + "/")) paths.insert(path);
    }
    for (const fs::path& root : folders) {
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty loop instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {paths.begin(), paths.end()};
}

void ContentFiles::Add(const std::string& path, std::string text) {
    added[path] = std::move(text);
    // Otherwise Yaml would go on returning the tree of the replaced text.
    parsed.erase(path);
}

std::optional<fs::path> ContentFiles::Locate(const std::string& path) const {
    std::error_code missing;
    for (const fs::path& root : folders) {
        if (fs::is_regular_file(root / path, missing)) return root / path;
    }
    return std::nullopt;
}

}  // namespace duskline
