#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace duskline {

/// Pixels in memory: RGBA bytes with straight alpha, the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Picture() = default;
    /// A transparent picture.
    Picture(int width, int height);

    /// Throws when the text is no SVG. The drawing is fitted into the size and keeps its proportions.
    static Picture FromSvg(std::string_view svg, int width, int height);

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// Copies `other`, which must fit, to the given top-left corner.
    void Paste(const Picture& other, int left, int top);
    /// Half the width and height, averaged by alpha.
    Picture Halved() const;
    Picture Premultiplied() const;

    std::uint8_t* At(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
};

}  // namespace duskline
