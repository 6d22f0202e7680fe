/*
 * Enters itself in its object's UiImage, which draws the outline while painting; an object without
 * an image is reported.
 */
#include "engine/ui/ui_outline.h"

#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(UiOutline);

void UiOutline::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("width", width);
}

void UiOutline::AttachTo(UiRect&) {
    if (!Get<UiImage>()) return ReportFault("the object needs a UiImage");
    Get<UiImage>()->outline = this;
}

}  // namespace duskline
