/*
 * Turns content nodes into four-component shader values and keeps them as a flat list of name and
 * value pairs. The codec feeds each map entry through ReadValue into SetVector, and the getters
 * search the list through Find.
 */
#include "engine/render/property_set.h"

#include <algorithm>

namespace duskline {
namespace {

Vec4 ReadValue(const Node& node, ReadContext& context) {
    // Colour text is tried before numbers, so a scalar that ParseColor refuses falls through to
    // the float codec below.
    if (const auto color = node.IsScalar() ? ParseColor(node.text) : std::nullopt) {
        return {color->r, color->g, color->b, color->a};
    }
    Vec4 value;
    if (!node.IsList()) {
        Codec<float>::Read(node, value.x, context);
    } else if (node.items.size() > 4) {
        context.Fault(node, "expected at most four numbers");
    } else {
        // A list that stops short of a fourth number keeps 1 there, so 1, 0, 0 reads as opaque
        // red.
        value.w = 1;
        for (int i = 0; i < std::ssize(node.items); ++i) Codec<float>::Read(node.items[i], value[i], context);
    }
    return value;
}

}  // namespace

void PropertySet::SetVector(std::string_view name, Vec4 value) {
    const auto entry = std::ranges::find_if(entries, [name](const auto& other) { return other.first == name; });
    if (entry != entries.end()) {
        entry->second = value;
    } else {
        entries.emplace_back(name, value);
    }
}

float PropertySet::GetFloat(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? value->x : 0;
}

Color PropertySet::GetColor(std::string_view name) const {
    const Vec4* value = Find(name);
    return value ? Color{value->x, value->y, value->z, value->w} : Color();
}

// The pointer leads into the vector, so it holds only until SetVector adds a new name.
const Vec4* PropertySet::Find(std::string_view name) const {
    for (const auto& [key, value] : entries) {
        if (key == name) return &value;
    }
    return nullptr;
}

void Codec<PropertySet>::Read(const Node& node, PropertySet& value, ReadContext& context) {
    if (!context.ExpectMap(node)) return;
    for (const Node& entry : node.items) value.SetVector(entry.key, ReadValue(entry, context));
}

}  // namespace duskline
