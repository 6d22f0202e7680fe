/*
 * Reads the size, growth share and ignore flag that UiLayout consults when it places children.
 */
#include "engine/ui/ui_layout_item.h"

namespace duskline {

REGISTER_COMPONENT(UiLayoutItem);

void UiLayoutItem::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("grow", grow);
    fields.Optional("ignore", ignore);
}

}  // namespace duskline
