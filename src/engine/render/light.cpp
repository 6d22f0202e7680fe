/*
 * Describes a light's fields and keeps it in the live list while it is enabled. Enabling appends,
 * so switching a directional light off and on makes it the last, and thereby the sun.
 */
#include "engine/render/light.h"

#include "engine/render/live_list.h"

namespace duskline {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields.Optional("kind", kind);
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Optional("angle", angle);
    fields.Optional("layers", layers);
    fields.Optional("shadows", shadows);
    fields.Optional("shadowDistance", shadowDistance);
}

void Light::OnEnable() {
    LiveList<Light>::Add(this);
}

void Light::OnDisable() {
    LiveList<Light>::Remove(this);
}

}  // namespace duskline
