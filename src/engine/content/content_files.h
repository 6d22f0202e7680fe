#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/runtime.h"

namespace duskline {

/// The files under the content folders, named by paths such as "templates/ui/panel.yaml".
class ContentFiles final : public Service {
public:
    ContentFiles();

    /// The game's own content: beside an installed program, or in the checkout that it was built from.
    static std::filesystem::path DefaultFolder();

    bool Exists(const std::string& path) const;
    std::optional<std::string> Read(const std::string& path);
    /// Parsed once and kept. Null when the file is missing; a malformed or empty one is reported and reads as empty.
    const Node* Yaml(const std::string& path);
    /// How faults name the file: the game's own as "content/...", another folder's by where it lies.
    std::string NameOf(const std::string& path) const;
    /// Drops what Yaml has kept; none of its results may still be in use.
    void ForgetParsed();
    /// Every file at any depth below a folder, sorted.
    std::vector<std::string> List(const std::string& folder) const;
    bool WasRead(const std::string& path) const { return read.contains(path); }

    /// A file that exists only in memory, and hides one of the same path.
    void Add(const std::string& path, std::string text);

private:
    std::optional<std::filesystem::path> Locate(const std::string& path) const;

    std::vector<std::filesystem::path> folders;
    std::filesystem::path ownFolder;
    std::map<std::string, std::string> added;
    std::map<std::string, Node> parsed;
    std::set<std::string> read;
};

}  // namespace duskline
