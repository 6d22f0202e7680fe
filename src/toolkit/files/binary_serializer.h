#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/fields.h"

namespace duskline {

/// Keeps one record per file in the "GameData" folder. A record is anything that a field can be.
/// A file is a signature, the length and a checksum of the record's text, and that text; a malformed one is absent.
class BinarySerializer {
public:
    /// Throws when the file cannot be written, and then leaves the old one as it was.
    template <Storable T>
    static void Save(const T& record, const std::string& name) {
        Write(Codec<T>::Write(record), name);
    }

    /// The type's default when there is none.
    template <class T>
    static T Load(const std::string& name) {
        return Find<T>(name).value_or(T{});
    }

    template <class T>
    static std::optional<T> Find(const std::string& name) {
        const std::optional<Node> node = Read(name);
        T record{};
        ReadContext context;
        if (node) Codec<T>::Read(*node, record, context);
        return node && context.faults.empty() ? std::optional(record) : std::nullopt;
    }

    static bool HasSaved(const std::string& name) { return Read(name).has_value(); }
    static void DeleteDataFile(const std::string& name);
    static void DeleteAllDataFiles();

    static std::filesystem::path GetDataPath();
    static std::filesystem::path GetDirectoryPath() { return GetDataPath() / "GameData"; }
    /// Throws for a name that would lead out of the folder.
    static std::filesystem::path GetFilePath(const std::string& name);

private:
    static void Write(const Node& record, const std::string& name);
    static std::optional<Node> Read(const std::string& name);
};

}  // namespace duskline
