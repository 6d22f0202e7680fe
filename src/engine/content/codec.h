#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace duskline {

class SceneObject;

/// The state of one read of content or of a record.
struct ReadContext {
    /// Where references are looked up from; null outside scenes and templates.
    SceneObject* object = nullptr;
    /// The field being read.
    std::string_view field;
    /// Each "file:line: field: what is wrong".
    std::vector<std::string> faults;

    void Fault(const Node& at, std::string_view message);
    /// Each reports a fault unless the node is of that kind. An empty node passes for a list or a map.
    bool ExpectScalar(const Node& node);
    bool ExpectList(const Node& node);
    bool ExpectMap(const Node& node);
    /// Logs the faults as errors and forgets them.
    void LogFaults();
};

/// How a type is read from a node. Specialise it for a type with a syntax of its own; a type that is
/// stored in records also has `static Node Write(const T&)`. Read leaves the value alone on a fault.
template <class T>
struct Codec;

template <class T>
concept Storable = requires(const T& value) {
    Codec<T>::Write(value);
};

template <class T>
struct PlainCodec {
    static void Read(const Node& node, T& value, ReadContext& context);
    static Node Write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<std::int64_t> : PlainCodec<std::int64_t> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
/// `[x, y]`, or one number for both; likewise the other vectors.
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};
template <> struct Codec<Vec3> : PlainCodec<Vec3> {};
template <> struct Codec<Vec4> : PlainCodec<Vec4> {};
/// Euler angles.
template <> struct Codec<Quat> : PlainCodec<Quat> {};
/// "#RRGGBB", "#RRGGBBAA", a common name, or a list of 3 or 4 channels.
template <> struct Codec<Color> : PlainCodec<Color> {};
template <> struct Codec<Curve> : PlainCodec<Curve> {};
/// The node as it was written, for a syntax that its reader takes apart itself.
template <> struct Codec<Node> : PlainCodec<Node> {};
// clang-format on

namespace detail {
std::optional<int> ReadEnum(const Node& node, std::span<const std::string_view> names, ReadContext& context);
}

/// By the value's name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ReadContext& context) {
        if (auto number = detail::ReadEnum(node, EnumNames<T>(), context)) value = static_cast<T>(*number);
    }
    static Node Write(T value) { return Node::Scalar(std::string(EnumName(value))); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& values, ReadContext& context) {
        if (!context.ExpectList(node)) return;
        values.clear();
        for (const Node& item : node.items) {
            T value{};
            Codec<T>::Read(item, value, context);
            values.push_back(std::move(value));
        }
    }
    static Node Write(const std::vector<T>& values) requires Storable<T> {
        Node list = Node::List();
        for (const T& value : values) list.items.push_back(Codec<T>::Write(value));
        return list;
    }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(const Node& node, std::map<Key, T, Order>& values, ReadContext& context) {
        if (!context.ExpectMap(node)) return;
        values.clear();
        for (const Node& item : node.items) {
            Key key{};
            Codec<Key>::Read({.kind = Node::Kind::Scalar, .text = item.key, .source = item.source}, key, context);
            Codec<T>::Read(item, values[key], context);
        }
    }
    static Node Write(const std::map<Key, T, Order>& values) requires Storable<Key> && Storable<T> {
        Node map = Node::Map();
        for (const auto& [key, value] : values) map.Set(Codec<Key>::Write(key).text, Codec<T>::Write(value));
        return map;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, ReadContext& context) {
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(node, value.emplace(T{}), context);
    }
    static Node Write(const std::optional<T>& value) requires Storable<T> {
        return value ? Codec<T>::Write(*value) : Node();
    }
};

/// A record with identity. It is never read as null.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Node& node, std::shared_ptr<T>& value, ReadContext& context) {
        value = std::make_shared<T>();
        Codec<T>::Read(node, *value, context);
    }
    static Node Write(const std::shared_ptr<T>& value) requires Storable<T> {
        return value ? Codec<T>::Write(*value) : Node();
    }
};

namespace detail {
/// The object that a reference names, or the first of its components, that `accepts`; null after a fault.
Owner* ResolveReference(const Node& node, ReadContext& context, bool (*accepts)(Owner*), const std::type_info& type);
}  // namespace detail

/// The name or path of an object, looked up nearest first; see docs/engine.md.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, ReadContext& context) {
        const auto accepts = [](Owner* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
        value = dynamic_cast<T*>(detail::ResolveReference(node, context, accepts, typeid(T)));
    }
};

}  // namespace duskline
