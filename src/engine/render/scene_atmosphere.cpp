/*
 * Reads the sky and fog fields straight into the Atmosphere that OnEnable copies whole over the
 * one in Graphics.
 */
#include "engine/render/scene_atmosphere.h"

#include "engine/render/material.h"

namespace duskline {

REGISTER_COMPONENT(SceneAtmosphere);

void SceneAtmosphere::Describe(Fields& fields) {
    fields.Optional("sky", atmosphere.sky);
    fields.Optional("fogColor", atmosphere.fogColor);
    fields.Optional("fogStart", atmosphere.fogStart);
    fields.Optional("fogEnd", atmosphere.fogEnd);
}

}  // namespace duskline
