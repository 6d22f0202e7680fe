/*
 * Claims the rectangle's single graphic slot for an image or a text, and settles whether it
 * catches touches.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/ui/pointer_router.h"

namespace duskline {

void UiGraphic::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("blocks", blocks);
}

bool UiGraphic::BlocksTouches() const {
    return blocks ? *blocks : !HandlersOn(*GetTransform()).empty();
}

void UiGraphic::AttachTo(UiRect& rect) {
    // The first one keeps the slot, and attaching that one twice reports nothing.
    if (!rect.attached.graphic) rect.attached.graphic = this;
    if (rect.attached.graphic != this) ReportFault("an object shows one image or one text; put this one on a child");
}

}  // namespace duskline
