#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/codec.h"

namespace duskline {

/// One of the at most 32 layers that "settings/layers.yaml" lists. The first is the default.
struct Layer {
    int index = 0;

    /// Throws for a name that is not listed.
    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(Layer layer) { return {1U << layer.index}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return ((bits >> layer.index) & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

/// Whether "settings/layers.yaml" lists that tag.
bool IsKnownTag(std::string_view tag);

template <>
struct Codec<Layer> {
    static void Read(const Node& node, Layer& value, ReadContext& context);
};

template <>
struct Codec<LayerMask> {
    static void Read(const Node& node, LayerMask& value, ReadContext& context);
};

}  // namespace duskline
