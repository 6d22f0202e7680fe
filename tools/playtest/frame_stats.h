#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/gpu_context.h"

namespace duskline {

/// What a stretch of frames cost.
class FrameStats {
public:
    void AddStep(float milliseconds) { steps.push_back(milliseconds); }
    void AddDraw(float milliseconds, DrawCounts counts);
    /// With the size and a hash of the game as it is now.
    std::string ToJson() const;

private:
    std::vector<float> steps;
    std::vector<float> draws;
    DrawCounts most;
};

}  // namespace duskline
