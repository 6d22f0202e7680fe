#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace duskline {

/// A soft-edged ribbon through points, turned to the camera.
class LineRenderer final : public Renderer {
public:
    void Submit(DrawList& list) override;

    /// In the world, unless content sets `local`.
    std::vector<Vec3> points;
    Color color;
    float width = 0.03f;

private:
    void Describe(Fields& fields) override;

    bool local = false;
    /// 0 covers what is behind it, 1 only adds light.
    float glow = 0.6f;
};

}  // namespace duskline
