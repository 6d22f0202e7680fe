#include "engine/ui/ui_element.h"


namespace duskline {

void UiElement::OnLoaded() {
    if (!GetRect()) return ReportFault("the object needs a UiRect");
    AttachTo(*GetRect());
}

void UiElement::OnCreate() { AttachTo(*GetRect()); }

}  // namespace duskline
