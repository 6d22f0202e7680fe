#pragma once

#include "engine/engine.h"

namespace duskline {

struct LightMap;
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
    /// Kept with the look; the picture's grade is the scene's ColorGrade.
    float Contrast = 0;
    float Saturation = 0;
    /// An audio identifier, or empty.
    std::string AmbienceKey;
    /// The baked light of the still scenery of the levels that play under this look.
    std::vector<Asset<LightMap>> LightMapTextures;
    bool UseFlashLight = false;
    bool CanRain = false;

    void Describe(Fields& fields);
    /// Puts the sky, the fog and the sun's light in force, and no light maps until they are loaded.
    void OnValueChange() const;
    /// Puts the light maps in force, in order, and then recomputes the light probes.
    void LoadLightMapTextures() const;
    /// Leaves no light maps in force.
    static void RemoveLightMap();
    /// Loads the light maps 0.2 seconds later; its owner runs it.
    Routine DelayedLoadLightMap() const;
};

}  // namespace duskline
