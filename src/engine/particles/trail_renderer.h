#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace duskline {

/// A ribbon that its object leaves behind, which narrows and fades with age.
class TrailRenderer final : public Renderer {
public:
    /// Forgets the path so far, and starts again from where the object is now: call it after a jump.
    void Clear();

    /// Moves on by one frame; the engine calls it.
    void Advance();
    void Submit(DrawList& list) override;

    Color color;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float seconds = 0.15f;
    float width = 0.08f;
    /// 0 covers what is behind it, 1 only adds light.
    float glow = 0.6f;
    std::vector<Point> points;
};

}  // namespace duskline
