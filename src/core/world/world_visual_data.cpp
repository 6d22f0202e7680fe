/*
 * Pushes one look into the global graphics state, in two stages. OnValueChange applies the sky,
 * the fog and the sun at once and clears the light maps; DelayedLoadLightMap then waits and puts
 * the look's own maps in force. The caller has to start the second stage itself.
 */
#include "core/world/world_visual_data.h"

#include "core/world/light_manager.h"
#include "engine/render/baked_light.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/light_map.h"
#include "engine/render/material.h"

namespace duskline {
namespace {

/// Seconds from a look's being applied to its light maps' being in force.
constexpr float lightMapDelay = 0.2f;

}  // namespace

void WorldVisualData::Describe(Fields& fields) {
    fields.Required("VisualType", VisualType);
    fields.Required("Skybox", Skybox);
    fields.Required("FogColor", FogColor);
    fields.Required("FogIntensityClose", FogIntensityClose);
    fields.Required("FogIntensityFar", FogIntensityFar);
    fields.Required("DirectionalLightColor", DirectionalLightColor);
    fields.Required("DirectionalLightIntensity", DirectionalLightIntensity);
    fields.Optional("Contrast", Contrast);
    fields.Optional("Saturation", Saturation);
    fields.Optional("AmbienceKey", AmbienceKey);
    fields.Optional("LightMapTextures", LightMapTextures);
    fields.Optional("UseFlashLight", UseFlashLight);
    fields.Optional("CanRain", CanRain);
}

void WorldVisualData::OnValueChange() const {
    Use<Graphics>().atmosphere = {Skybox, FogColor, FogIntensityClose, FogIntensityFar};
    // A scene without a LightManager keeps its sun as it is; the sky and the fog are still
    // applied.
    if (const Ref<LightManager> lightManager = Scenes::Find<LightManager>()) {
        lightManager->MainLight->color = DirectionalLightColor;
        lightManager->MainLight->intensity = DirectionalLightIntensity;
    }
    // The maps in force may belong to another look, so they go now rather than staying under the
    // new sky until the delay is over.
    RemoveLightMap();
}

void WorldVisualData::LoadLightMapTextures() const {
    BakedLight& baked = Use<BakedLight>();
    baked.Set(LightMapTextures);
    baked.RecomputeProbes();
}

// Static, so that WorldVisualManager can clear the maps on its way out even when it found no
// preset.
void WorldVisualData::RemoveLightMap() {
    Use<BakedLight>().Clear();
}

// Reads this object's textures after the wait, so the look must still exist by then.
Routine WorldVisualData::DelayedLoadLightMap() const {
    co_await Seconds(lightMapDelay);
    LoadLightMapTextures();
}

}  // namespace duskline
