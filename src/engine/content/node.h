#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskline {

/// A place in a content file.
struct SourceLine {
    /// Interned: stays valid for the whole process.
    std::string_view file;
    int line = 0;

    /// "file:line"
    std::string Text() const;
    /// Logs "file:line: message" as an error.
    void ReportFault(std::string_view message) const;
};

/// A parsed piece of YAML: nothing, a scalar, a list or a map that keeps its order.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// The value of a scalar.
    std::string text;
    /// Set on the entries of a map.
    std::string key;
    /// The entries of a list or a map.
    std::vector<Node> items;
    SourceLine source;

    static Node Scalar(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }
    static Node List() { return {.kind = Kind::List}; }
    static Node Map() { return {.kind = Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// Adds or replaces a map's entry.
    void Set(std::string_view name, Node value);
    /// Maps merge entry by entry, at every depth; anything else is replaced.
    void Merge(const Node& over);
};

/// Empty, with "file:line: what is wrong" in `fault`, for text that is not well-formed.
std::optional<Node> ParseYaml(std::string_view text, std::string_view file, std::string& fault);
/// One line of YAML that parses back to the same node.
std::string ToYaml(const Node& node);

}  // namespace duskline
