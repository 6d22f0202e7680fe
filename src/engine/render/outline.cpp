/*
 * Enabling an outline puts it in `LiveList<Outline>` and disabling takes it out, so the list holds
 * the enabled ones.
 */
#include "engine/render/outline.h"

#include "engine/render/live_list.h"

namespace duskline {

REGISTER_COMPONENT(Outline);

void Outline::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("width", width);
    fields.Optional("dilation", dilation);
}

void Outline::OnEnable() {
    LiveList<Outline>::Add(this);
}

void Outline::OnDisable() {
    LiveList<Outline>::Remove(this);
}

}  // namespace duskline
