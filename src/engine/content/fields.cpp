/*
 * Lets one Describe serve to read, to write or to find an action, depending on which factory made
 * the object. Reading marks the entries that fields ask for, so Finish has to come after Describe
 * to report the rest.
 */
#include "engine/content/fields.h"

#include <stdexcept>

#include "engine/core/format.h"

namespace duskline {

Fields Fields::Reader(const Node& map, ReadContext& context) {
    Fields fields;
    fields.input = &map;
    fields.context = &context;
    fields.taken.resize(map.items.size());
    return fields;
}

Fields Fields::Writer(Node& map) {
    Fields fields;
    fields.output = &map;
    return fields;
}

Fields Fields::ActionFinder(std::string_view name, NamedAction& found) {
    Fields fields;
    fields.wantedAction = name;
    fields.foundAction = &found;
    return fields;
}

void Fields::Expect(bool holds, std::string_view name, std::string_view message) {
    if (holds || !context) return;
    const Node* entry = input->Find(name);
    // Set for this fault only and then put back, because nested records share the context.
    const auto outer = std::exchange(context->field, name);
    context->Fault(entry ? *entry : *input, message);
    context->field = outer;
}

void Fields::Finish() {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) context->Fault(input->items[i], Format("unknown field \"{}\"", input->items[i].key));
    }
}

void Fields::Visit(std::string_view name, void* value, bool required, ReadFunction read, WriteFunction write) {
    if (output) {
        if (!write) throw std::logic_error(Format("the field \"{}\" cannot be stored", name));
        output->Set(name, write(value));
    }
    if (!input) return;
    const Node* entry = input->Find(name);
    // Find points into the items, so the distance from their start is the entry's index.
    if (entry) taken[static_cast<std::size_t>(entry - input->items.data())] = true;
    // An entry such as "speed: ~" counts as known but is not read: an optional field keeps its
    // value, and a required one is a fault at that line.
    if (entry && !entry->IsNull()) {
        const auto outer = std::exchange(context->field, name);
        read(*entry, value, *context);
        context->field = outer;
    } else if (required) {
        context->Fault(entry ? *entry : *input, Format("the field \"{}\" is required", name));
    }
}

}  // namespace duskline
