#include "core/world/world_visual_data.h"

#include "core/world/light_manager.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace duskline {

void WorldVisualData::Describe(Fields& fields) {
    fields.Required("VisualType", VisualType);
    fields.Required("Skybox", Skybox);
    fields.Required("FogColor", FogColor);
    fields.Required("FogIntensityClose", FogIntensityClose);
    fields.Required("FogIntensityFar", FogIntensityFar);
    fields.Required("DirectionalLightColor", DirectionalLightColor);
    fields.Required("DirectionalLightIntensity", DirectionalLightIntensity);
    fields.Optional("AmbienceKey", AmbienceKey);
    fields.Optional("UseFlashLight", UseFlashLight);
    fields.Optional("CanRain", CanRain);
}

void WorldVisualData::OnValueChange() const {
    Use<Graphics>().atmosphere = {Skybox, FogColor, FogIntensityClose, FogIntensityFar};
    const Ref<LightManager> lightManager = Scenes::Find<LightManager>();
    if (!lightManager) return;
    lightManager->MainLight->color = DirectionalLightColor;
    lightManager->MainLight->intensity = DirectionalLightIntensity;
}

}  // namespace duskline
