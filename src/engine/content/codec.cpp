/*
 * Turns nodes into values and back for the plain types, and gathers the faults of a read.
 * PlainCodec hands each type to its Decode or Encode overload, and the overloads for vectors,
 * colours and curves build on the one for float. A failed Decode adds a fault to the ReadContext
 * and returns, so one read can report several. ReadEnum does the same for enumerations, given
 * their names.
 */
#include "engine/content/codec.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace duskline {
namespace {

// The last step of reading a single value: stores what was parsed, or reports a fault and leaves
// the value as it was.
template <class T>
void Take(const std::optional<T>& parsed, T& value, const Node& node, ReadContext& context, std::string_view what) {
    // Checked before the parse result, so a list or map is reported as the wrong kind of node and
    // not as bad text.
    if (!context.ExpectScalar(node)) return;
    if (parsed) {
        value = *parsed;
    } else {
        context.Fault(node, Format("\"{}\" is not {}", node.text, what));
    }
}

Node NumberList(std::initializer_list<float> numbers) {
    Node list = Node::List();
    for (const float number : numbers) list.items.push_back(Codec<float>::Write(number));
    return list;
}

void Decode(const Node& node, bool& value, ReadContext& context) {
    const bool isBool = node.text == "true" || node.text == "false";
    Take(isBool ? std::optional(node.text == "true") : std::nullopt, value, node, context, "true or false");
}

void Decode(const Node& node, int& value, ReadContext& context) {
    Take(ParseInt(node.text), value, node, context, "a whole number");
}

void Decode(const Node& node, std::int64_t& value, ReadContext& context) {
    std::int64_t parsed = 0;
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, parsed);
    // from_chars stops at the first character that does not fit: "12x" gives 12 with the pointer
    // at the x, so the whole text must have been used.
    const bool isWhole = result.ec == std::errc() && result.ptr == end;
    Take(isWhole ? std::optional(parsed) : std::nullopt, value, node, context, "a whole number");
}

void Decode(const Node& node, float& value, ReadContext& context) {
    Take(ParseFloat(node.text), value, node, context, "a number");
}

void Decode(const Node& node, std::string& value, ReadContext& context) {
    if (context.ExpectScalar(node)) value = node.text;
}

// A list must have exactly Size entries: [1, 2] for a Vec3 is a fault and changes nothing.
template <int Size>
void Decode(const Node& node, glm::vec<Size, float>& value, ReadContext& context) {
    if (node.IsScalar()) {
        Decode(node, value.x, context);
        value = glm::vec<Size, float>(value.x);
    } else if (node.IsList() && node.items.size() == Size) {
        for (int i = 0; i < Size; ++i) Decode(node.items[i], value[i], context);
    } else {
        context.Fault(node, Format("expected {} numbers", Size));
    }
}

void Decode(const Node& node, Quat& value, ReadContext& context) {
    // The vector overload would accept one number for all three angles, so anything but a list is
    // refused first.
    if (!node.IsList()) return context.Fault(node, "expected [pitch, yaw, roll]");
    Vec3 degrees;
    Decode(node, degrees, context);
    value = FromEuler(degrees);
}

void Decode(const Node& node, Color& value, ReadContext& context) {
    // Without quotes YAML takes the # as the start of a comment, which leaves the node empty.
    if (node.IsNull()) return context.Fault(node, "expected a colour (put \"#RRGGBB\" in quotes)");
    if (!node.IsList()) return Take(ParseColor(node.text), value, node, context, "a colour");
    if (node.items.size() != 3 && node.items.size() != 4) return context.Fault(node, "expected 3 or 4 channels");
    // With three channels alpha gets the default of Color, not what the value held before.
    value = {};
    const std::array channels{&value.r, &value.g, &value.b, &value.a};
    for (std::size_t i = 0; i < node.items.size(); ++i) Decode(node.items[i], *channels[i], context);
}

// A row is time and value, optionally followed by the in and out slopes. All keys are first added
// by time and value; then each row of four overwrites its key, so in [[0, 0], [1, 5, 0, 2]] only
// the second key has its slopes set from the row.
void Decode(const Node& node, Curve& value, ReadContext& context) {
    std::vector<std::vector<float>> rows;
    Codec<decltype(rows)>::Read(node, rows, context);
    Curve smooth;
    for (const auto& row : rows) {
        // Returns before the value is assigned, so a row of another length leaves the old curve in
        // place.
        if (row.size() != 2 && row.size() != 4) return context.Fault(node, "a key has 2 or 4 numbers");
        smooth.AddKey(row[0], row[1]);
    }
    std::vector<Curve::Key> keys = smooth.Keys();
    for (const auto& row : rows) {
        // The key is found by exact time, which works because the same float was passed to AddKey.
        if (row.size() == 4) *std::ranges::find(keys, row[0], &Curve::Key::time) = {row[0], row[1], row[2], row[3]};
    }
    value = Curve(std::move(keys));
}

void Decode(const Node& node, Node& value, ReadContext&) {
    value = node;
}

/// Numbers are written in the shortest form that reads back exactly.
template <class T>
Node Encode(const T& value) {
    return Node::Scalar(Format("{}", value));
}

Node Encode(const Vec2& value) {
    return NumberList({value.x, value.y});
}
Node Encode(const Vec3& value) {
    return NumberList({value.x, value.y, value.z});
}
Node Encode(const Vec4& value) {
    return NumberList({value.x, value.y, value.z, value.w});
}
Node Encode(const Quat& value) {
    // Goes through Euler angles to match what Decode expects.
    return Encode(ToEuler(value));
}
Node Encode(const Color& value) {
    return NumberList({value.r, value.g, value.b, value.a});
}
Node Encode(const Node& value) {
    return value;
}

Node Encode(const Curve& value) {
    Node list = Node::List();
    for (const Curve::Key& key : value.Keys()) {
        // Writes four numbers for each key, so reading back takes the slopes from the row.
        list.items.push_back(NumberList({key.time, key.value, key.inSlope, key.outSlope}));
    }
    return list;
}

}  // namespace

void ReadContext::Fault(const Node& at, std::string_view message) {
    // The field and its colon are dropped when no field is being read.
    faults.push_back(Format("{}: {}{}{}", at.source.Text(), field, field.empty() ? "" : ": ", message));
}

bool ReadContext::ExpectScalar(const Node& node) {
    if (!node.IsScalar()) Fault(node, "expected a single value");
    return node.IsScalar();
}

bool ReadContext::ExpectList(const Node& node) {
    // A key with nothing after it thus reads as an empty list.
    if (node.IsList() || node.IsNull()) return true;
    Fault(node, "expected a list");
    return false;
}

bool ReadContext::ExpectMap(const Node& node) {
    if (node.IsMap() || node.IsNull()) return true;
    Fault(node, "expected a map of fields");
    return false;
}

void ReadContext::LogFaults() {
    // Takes the faults out as it logs them, so a second call does not repeat them.
    for (const std::string& fault : std::exchange(faults, {})) Log::Error(fault);
}

template <class T>
void PlainCodec<T>::Read(const Node& node, T& value, ReadContext& context) {
    Decode(node, value, context);
}

template <class T>
Node PlainCodec<T>::Write(const T& value) {
    return Encode(value);
}

// Read and Write are defined in this source file, so other files can link only against the types
// instantiated here. A new plain type needs a line here as well as a Decode and an Encode
// overload.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Curve>;
template struct PlainCodec<Node>;

std::optional<int> detail::ReadEnum(const Node& node, std::span<const std::string_view> names, ReadContext& context) {
    if (!context.ExpectScalar(node)) return std::nullopt;
    const auto found = std::ranges::find(names, node.text);
    // The position in the list is the enumeration's number, and an empty name marks a number
    // without one. With the names "Low", "" and "High", the text "High" gives 2, while empty text
    // is refused though it would match the gap at 1.
    if (!node.text.empty() && found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names) {
        // Gaps are left out, so the fault for that list offers "Low, High".
        if (!name.empty()) choices += Format("{}{}", choices.empty() ? "" : ", ", name);
    }
    context.Fault(node, Format("\"{}\" is none of {}", node.text, choices));
    return std::nullopt;
}

}  // namespace duskline
