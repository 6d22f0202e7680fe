#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/codec.h"

namespace duskline {

/// Values for a shader, by name. In content: a map of numbers, lists of numbers and colours.
class PropertySet {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);

    /// 0 when it is not set.
    float GetFloat(std::string_view name) const;
    /// Opaque white when it is not set.
    Color GetColor(std::string_view name) const;
    /// Null when it is not set.
    const Vec4* Find(std::string_view name) const;

    const std::vector<std::pair<std::string, Vec4>>& Entries() const { return entries; }

private:
    std::vector<std::pair<std::string, Vec4>> entries;
};

template <>
struct Codec<PropertySet> {
    static void Read(const Node& node, PropertySet& value, ReadContext& context);
};

}  // namespace duskline
