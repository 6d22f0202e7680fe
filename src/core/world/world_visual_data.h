#pragma once

#include "engine/engine.h"

namespace duskline {

struct Material;

enum class WorldVisualType {
    Spooky_Town_Day,
    Industrial_Area_Day,
    Industrial_Area_Overcast,
    Industrial_Area_Night,
    Asylum,
    Scifi
};

/// A level's time of day and weather.
struct WorldVisualData {
    WorldVisualType VisualType = WorldVisualType::Spooky_Town_Day;
    Asset<Material> Skybox;
    Color FogColor;
    /// Metres at which the fog starts, and at which it hides everything.
    float FogIntensityClose = 0;
    float FogIntensityFar = 0;
    Color DirectionalLightColor;
    float DirectionalLightIntensity = 1;
    /// An audio identifier, or empty.
    std::string AmbienceKey;
    bool UseFlashLight = false;
    bool CanRain = false;

    void Describe(Fields& fields);
    /// Puts the sky, the fog and the sun's light in force.
    void OnValueChange() const;
};

}  // namespace duskline
