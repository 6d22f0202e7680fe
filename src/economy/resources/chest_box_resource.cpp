/*
 * Reads and writes the entries of reward lists, and settles how much an entry gives. An entry pays
 * either its fixed amount or a fresh draw from its range, as decided by a flag that is set while
 * content is read.
 */
#include "economy/resources/chest_box_resource.h"

namespace duskline {

void Codec<IntRange>::Read(const Node& node, IntRange& value, ReadContext& context) {
    // The length is checked first because front and back need a filled list. A lone number is read
    // twice, so 5 becomes 5 to 5.
    if (node.IsList() && node.items.size() != 2) return context.Fault(node, "expected [min, max]");
    Codec<int>::Read(node.IsList() ? node.items.front() : node, value.min, context);
    Codec<int>::Read(node.IsList() ? node.items.back() : node, value.max, context);
    if (value.min > value.max) context.Fault(node, "the range is reversed");
}

Node Codec<IntRange>::Write(const IntRange& value) {
    return Codec<std::vector<int>>::Write({value.min, value.max});
}

void ChestBoxResource::Describe(Fields& fields) {
    // Set before the fields are read, so an explicit showAmount in content still has the last
    // word.
    if (fields.IsReading()) showAmount = fields.Has("amount");
    fields.Required("resourceType", resourceType);
    fields.Optional("showAmount", showAmount);
    fields.Optional("range", range);
    fields.Optional("amount", amount);
    fields.Optional("variantRange", variantRange);
    fields.Optional("tierNoRange", tierNoRange);
}

int ChestBoxResource::Amount() const {
    if (IsGear()) return 1;
    return showAmount ? amount : range.Draw();
}

ChestBoxResource EntryOf(const std::vector<ChestBoxResource>& entries, ResourceType type) {
    const auto entry = std::ranges::find(entries, type, &ChestBoxResource::resourceType);
    return entry == entries.end() ? ChestBoxResource{} : *entry;
}

void TutorialRewardData::Describe(Fields& fields) {
    fields.Required("level", level);
    fields.Required("resources", resources);
}

}  // namespace duskline
