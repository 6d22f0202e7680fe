#pragma once

#include "engine/render/picture.h"

namespace duskline {

class GpuTexture;

/// Something to draw into that is not the window.
class RenderTarget {
public:
    /// Colour and depth, multisampled when `samples` is above 1.
    RenderTarget(int width, int height, int samples = 1);
    /// Depth only, into a texture that must outlive the target.
    explicit RenderTarget(const GpuTexture& depth);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Directs drawing to the whole of this target.
    void Bind() const;
    /// Stretches the colour over another target. A multisampled one can only be copied at its own size.
    void CopyTo(const RenderTarget& other) const;
    void CopyToWindow() const;
    /// The colour, of a target that is not multisampled.
    Picture Read() const;

    bool Is(int w, int h, int sampleCount) const { return w == width && h == height && sampleCount == samples; }
    int Width() const { return width; }
    int Height() const { return height; }

    /// These two clear the bound target.
    static void ClearColor(float red, float green, float blue, float alpha);
    static void ClearDepth();

private:
    void Attach(unsigned buffer, unsigned format, unsigned attachment) const;
    void Blit(unsigned destination, int w, int h) const;

    unsigned id = 0;
    unsigned buffers[2] = {};
    int width;
    int height;
    int samples = 1;
};

/// Puts the bound target, its viewport and the scissor switch back as they were when it was made.
class TargetKeeper {
public:
    TargetKeeper();
    ~TargetKeeper();
    TargetKeeper(const TargetKeeper&) = delete;
    TargetKeeper& operator=(const TargetKeeper&) = delete;

private:
    int target = 0;
    int viewport[4] = {};
    bool scissor = false;
};

}  // namespace duskline
