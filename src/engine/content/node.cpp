/*
 * Turns YAML text into a tree of nodes and back into one line of text. The parser pulls libyaml's
 * events one at a time and descends into lists and maps by recursion; its first fault is thrown,
 * and ParseYaml turns that into an empty result with a message. Nodes remember the file and line
 * they came from, which lets faults found long after parsing still point at the content.
 */
#include "engine/content/node.h"

#include <yaml.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace duskline {
namespace {

// Value calls itself for nested lists and maps, so this bounds the use of the stack. The root has
// depth 0.
constexpr int deepestNesting = 100;

std::string_view Intern(std::string_view file) {
    // Never freed, and a std::set does not move its strings, so the views handed out stay valid.
    static auto* names = new std::set<std::string, std::less<>>;
    return *names->emplace(file).first;
}

std::string TextOf(const yaml_char_t* text) {
    return reinterpret_cast<const char*>(text);
}

/// Builds nodes from the parser's events, and throws at the first fault.
class Parser {
public:
    Parser(std::string_view text, std::string_view file) : file(Intern(file)) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml does not take as input.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // For "hp: 5" the calls to Next here see the start of the stream, the start of the document,
    // the start of the map, the end of the document and the end of the stream. Value consumes what
    // lies between. Text without any content ends the stream at the second call and gives a null
    // node.
    Node Document() {
        Next();
        if (Next() == YAML_STREAM_END_EVENT) return {.source = {file, 1}};
        Next();
        Node root = Value(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT) Fail(Here(), "more than one document");
        return root;
    }

private:
    yaml_event_type_t Next() {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            Fail({file, static_cast<int>(parser.problem_mark.line) + 1},
                 parser.problem ? parser.problem : "unreadable");
        }
        return event.type;
    }

    // libyaml counts lines from 0.
    SourceLine Here() const { return {file, static_cast<int>(event.start_mark.line) + 1}; }

    [[noreturn]] static void Fail(SourceLine at, std::string_view message) {
        throw std::runtime_error(Format("{}: {}", at.Text(), message));
    }

    // Expects the first event of the value to be current already, and returns with its last one
    // current, so the caller must call Next to go on.
    Node Value(int depth) {
        if (depth > deepestNesting) Fail(Here(), "nested too deeply");
        if (event.type == YAML_ALIAS_EVENT) return Alias();
        const yaml_char_t* anchor = event.type == YAML_SCALAR_EVENT           ? event.data.scalar.anchor
                                    : event.type == YAML_SEQUENCE_START_EVENT ? event.data.sequence_start.anchor
                                                                              : event.data.mapping_start.anchor;
        // Copied now, because List and Map move on to further events, and Next frees the strings
        // of the one before.
        const std::string anchorName = anchor ? TextOf(anchor) : std::string();
        Node node = event.type == YAML_SCALAR_EVENT           ? Scalar()
                    : event.type == YAML_SEQUENCE_START_EVENT ? List(depth)
                                                              : Map(depth);
        // Stored only once the value is complete, so an alias inside its own anchor, as in "&a
        // [*a]", is not resolved to it and no endless tree can arise. A later anchor of the same
        // name replaces the earlier one.
        if (!anchorName.empty()) anchors[anchorName] = node;
        return node;
    }

    Node Alias() const {
        const auto found = anchors.find(TextOf(event.data.alias.anchor));
        if (found == anchors.end()) Fail(Here(), "unknown anchor");
        return found->second;
    }

    Node Scalar() const {
        std::string text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        const bool isPlain = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // Only unquoted text can mean null: "~" in quotes stays a scalar, and so does an unquoted
        // NULL in capitals.
        if (isPlain && (text.empty() || text == "~" || text == "null")) return {.source = Here()};
        return {.kind = Node::Kind::Scalar, .text = std::move(text), .source = Here()};
    }

    Node List(int depth) {
        Node list{.kind = Node::Kind::List, .source = Here()};
        while (Next() != YAML_SEQUENCE_END_EVENT) list.items.push_back(Value(depth + 1));
        return list;
    }

    Node Map(int depth) {
        Node map{.kind = Node::Kind::Map, .source = Here()};
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Node key = Value(depth + 1);
            if (!key.IsScalar()) Fail(key.source, "a key must be a plain value");
            // Find returns the first match, so a second entry of the same name could never be
            // reached.
            if (map.Find(key.text)) Fail(key.source, Format("\"{}\" is given twice", key.text));
            Next();
            Node& entry = map.items.emplace_back(Value(depth + 1));
            entry.key = key.text;
            // A block map under "stats:" starts a line below its key. Faults about the entry
            // should name the line of the key, also when the value is an alias to an anchor
            // elsewhere.
            entry.source = key.source;
        }
        return map;
    }

    std::string_view file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Node> anchors;
};

/// The length of the printable UTF-8 character that the text starts with; 0 when it starts with anything else.
std::size_t PrintableLength(std::string_view text) {
    // Reading past the end gives 0, which is no continuation byte, so a character that is cut
    // short fails the check below.
    const auto byte = [text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U; };
    if (byte(0) < 0x80) return byte(0) >= 0x20 && byte(0) < 0x7F ? 1 : 0;
    const std::size_t length = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : 2;
    if (byte(0) < 0xC2 || byte(0) > 0xF4) return 0;
    // Keeps the payload bits of the first byte. For C3 A9 the length is 2 and the mask 1F, which
    // leaves 3; the next byte adds 29 in hex, and the code is E9.
    unsigned code = byte(0) & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3FU);
    }
    // The lower bounds also reject codes written with more bytes than they need; the gap for three
    // bytes leaves out the surrogates.
    const bool printable = length == 2   ? code >= 0xA0
                           : length == 3 ? code >= 0x800 && (code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD))
                                         : code >= 0x10000 && code <= 0x10FFFF;
    return printable ? length : 0;
}

std::string Quote(std::string_view text) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-";
    const bool isPlain = text.find_first_not_of(plain) == std::string_view::npos;
    // Text made only of dashes and dots, such as "-" or "---", can be YAML syntax, and a bare null
    // would read back as no value. Empty text is quoted too, as it has no character that passes
    // the search.
    if (isPlain && text.find_first_not_of("-.") != std::string_view::npos && text != "null") return std::string(text);
    std::string quoted = "\"";
    while (!text.empty()) {
        const std::size_t length = PrintableLength(text);
        if (text.front() == '"' || text.front() == '\\') quoted += '\\';
        quoted += length > 0 ? text.substr(0, length) : Format("\\x{:02X}", static_cast<unsigned char>(text.front()));
        // An escaped byte has length 0, but must still be removed or the loop would not end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return quoted + '"';
}

}  // namespace

std::string SourceLine::Text() const {
    return Format("{}:{}", file, line);
}

void SourceLine::ReportFault(std::string_view message) const {
    Log::Error(Format("{}: {}", Text(), message));
}

// The result points into the items, so adding an entry to this map can invalidate it.
const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

void Node::Set(std::string_view name, Node value) {
    // Comes before the search, because Find returns null on anything but a map.
    kind = Kind::Map;
    value.key = name;
    if (Node* old = Find(name)) {
        *old = std::move(value);
    } else {
        items.push_back(std::move(value));
    }
}

// Merging {pos: {x: 9}} over {hp: 5, pos: {x: 1, y: 2}} gives {hp: 5, pos: {x: 9, y: 2}}. Lists
// are replaced whole, and a null entry replaces the old value as well.
void Node::Merge(const Node& over) {
    if (!IsMap() || !over.IsMap()) {
        // The assignment copies the other node's key too, but this node must keep the name under
        // which its parent holds it.
        std::string ownKey = std::move(key);
        *this = over;
        key = std::move(ownKey);
        return;
    }
    for (const Node& entry : over.items) {
        if (Node* old = Find(entry.key)) {
            old->Merge(entry);
        } else {
            items.push_back(entry);
        }
    }
}

std::optional<Node> ParseYaml(std::string_view text, std::string_view file, std::string& fault) {
    try {
        return Parser(text, file).Document();
    } catch (const std::runtime_error& failure) {
        fault = failure.what();
        return std::nullopt;
    }
}

std::string ToYaml(const Node& node) {
    if (node.IsNull()) return "~";
    if (node.IsScalar()) return Quote(node.text);
    std::string text;
    for (const Node& item : node.items) {
        // Works as a test for the first item because no item is written as empty text: null gives
        // "~" and an empty scalar a pair of quotes.
        if (!text.empty()) text += ", ";
        if (node.IsMap()) text += Quote(item.key) + ": ";
        text += ToYaml(item);
    }
    return node.IsMap() ? "{" + text + "}" : "[" + text + "]";
}

}  // namespace duskline
