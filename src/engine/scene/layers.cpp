/*
 * Loads the layer and tag names once, as a service, and turns names into layer indices and mask
 * bits. Code that asks for an unknown layer gets an exception, while content gets a reported
 * fault.
 */
#include "engine/scene/layers.h"

#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"

namespace duskline {
namespace {

constexpr std::size_t mostLayers = 32;

struct LayerSettings final : Service {
    // A layer's index is its place in this list, so reordering the names changes which bit each
    // one has. Without a settings file, "Default" is the one layer.
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;

    LayerSettings() {
        ReadContext context;
        if (const Node* file = Use<ContentFiles>().Yaml("settings/layers.yaml")) {
            Fields fields = Fields::Reader(*file, context);
            fields.Required("layers", layers);
            fields.Optional("tags", tags);
            fields.Expect(!layers.empty() && layers.size() <= mostLayers, "layers", "expected 1 to 32 layers");
            fields.Finish();
        }
        context.LogFaults();
        // Even after a fault the list must hold 1 to 32 names, as LayerMask shifts a 32-bit value
        // by the index. A list of 40 is cut to 32, and an empty one gets a single unnamed layer.
        layers.resize(std::clamp<std::size_t>(layers.size(), 1, mostLayers));
    }
};

std::optional<Layer> FindLayer(std::string_view name) {
    const auto& layers = Use<LayerSettings>().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layers.begin())};
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw std::logic_error(Format("unknown layer \"{}\"", name));
    return *layer;
}

const std::string& Layer::Name() const {
    return Use<LayerSettings>().layers.at(static_cast<std::size_t>(index));
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers at index 1 and 3 give 2 | 8 = 10.
    for (const std::string_view name : names) mask.bits |= Of(Layer::Named(name)).bits;
    return mask;
}

bool IsKnownTag(std::string_view tag) {
    return std::ranges::count(Use<LayerSettings>().tags, tag) > 0;
}

void Codec<Layer>::Read(const Node& node, Layer& value, ReadContext& context) {
    if (!context.ExpectScalar(node)) return;
    const auto layer = FindLayer(node.text);
    if (!layer) return context.Fault(node, Format("unknown layer \"{}\"", node.text));
    value = *layer;
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& value, ReadContext& context) {
    value = node.text == "all" ? LayerMask::All() : LayerMask();
    if (node.text == "all") return;
    // A single name is read as a list of one. The mask was reset above, so the content replaces a
    // default mask instead of adding to it.
    for (const Node& name : node.IsList() ? std::span(node.items) : std::span(&node, 1)) {
        Layer layer;
        Codec<Layer>::Read(name, layer, context);
        value.bits |= LayerMask::Of(layer).bits;
    }
}

}  // namespace duskline
