#pragma once

#include <string>
#include <vector>

#include "engine/render/light_map.h"

namespace duskline {

/// The light of one level, and the light maps that its look names.
struct LevelBake {
    LevelLight light;
    std::vector<std::string> lightMaps;
    double seconds = 0;
};

/// Loads the level over its setting, bakes the light of its still scenery under its sun, and unloads both again.
LevelBake BakeLevel(const std::string& setting, const std::string& level);

}  // namespace duskline
