#pragma once

#include <cstdint>

namespace duskline {

struct Picture;

/// A filtered two-dimensional texture. The first row of its pixels lies at v = 0.
class GpuTexture {
public:
    /// `Depth` is read unfiltered, as distances; `ShadowDepth` is compared with a distance.
    enum class Format { Rgba, Red, ShadowDepth, Depth };

    /// `pixels` may be null, for a texture that is filled later.
    GpuTexture(int width, int height, Format format, const std::uint8_t* pixels = nullptr);
    /// Holds the picture with premultiplied alpha.
    explicit GpuTexture(const Picture& picture);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// Replaces a rectangle with tightly packed pixels of the texture's format.
    void Update(int x, int y, int w, int h, const std::uint8_t* pixels);
    /// Builds the smaller levels from the present pixels, and uses them from now on.
    void BuildMipmaps();
    /// Tiles the texture; otherwise it is clamped at its edges.
    void Repeat();
    void Bind(int unit = 0) const;

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    int width;
    int height;
    Format format;
};

}  // namespace duskline
