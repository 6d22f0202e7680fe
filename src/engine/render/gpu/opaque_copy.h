#pragma once

#include <memory>

#include "engine/render/gpu/gpu_texture.h"

namespace duskline {

/// Textures that hold what a target showed at one moment: its colour, its depth, or both.
class OpaqueCopy {
public:
    OpaqueCopy(int width, int height, bool keepsColor, bool keepsDepth);
    ~OpaqueCopy();
    OpaqueCopy(const OpaqueCopy&) = delete;
    OpaqueCopy& operator=(const OpaqueCopy&) = delete;

    /// From the target bound for drawing, which must be of the copy's size; that target stays bound.
    void Take() const;

    bool Is(int w, int h, bool keepsColor, bool keepsDepth) const;
    /// Null when it is not kept.
    const GpuTexture* Color() const { return color.get(); }
    const GpuTexture* Depth() const { return depth.get(); }

private:
    unsigned framebuffer = 0;
    std::unique_ptr<GpuTexture> color;
    std::unique_ptr<GpuTexture> depth;
    int width;
    int height;
};

}  // namespace duskline
