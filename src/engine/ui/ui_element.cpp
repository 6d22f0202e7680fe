/*
 * Calls AttachTo with the object's UiRect once loading is done, or on creation when code added the
 * component.
 */
#include "engine/ui/ui_element.h"

namespace duskline {

void UiElement::OnLoaded() {
    if (!GetRect()) return ReportFault("the object needs a UiRect");
    AttachTo(*GetRect());
}

void UiElement::OnCreate() {
    const bool addedByCode = Source().file.empty();
    if (addedByCode) AttachTo(*GetRect());
}

}  // namespace duskline
