/*
 * Holds pictures as rows of four bytes a pixel, red, green, blue, alpha, and uses SDL to draw them
 * from SVG and save them as PNG. Colours are kept apart from alpha until `Premultiplied` makes a
 * multiplied copy, so `Halved` has to weight them itself.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace duskline {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Turns SDL's null result into an exception, and otherwise frees the surface when its owner goes.
Surface Own(SDL_Surface* surface) {
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    return {surface, &SDL_FreeSurface};
}

}  // namespace

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(4 * static_cast<std::size_t>(width) * height) {}

Picture Picture::FromSvg(std::string_view svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), &SDL_RWclose);
    const Surface drawn = Own(IMG_LoadSizedSVG_RW(source.get(), width, height));
    // Sized from what was drawn, which can differ from the size asked for when the proportions do.
    Picture picture(drawn->w, drawn->h);
    SDL_ConvertPixels(drawn->w, drawn->h, drawn->format->format, drawn->pixels, drawn->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), 4 * picture.width);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    // SDL wants bytes it may write to and does not copy them, so this copy must outlive the
    // surface below.
    std::vector<std::uint8_t> bytes = pixels;
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

// Replaces pixels, alpha included, without blending or clipping; the other picture must fit at
// that place.
void Picture::Paste(const Picture& other, int left, int top) {
    for (int y = 0; y < other.height; ++y) std::copy_n(other.At(0, y), 4 * other.width, At(left, top + y));
}

Picture Picture::Halved() const {
    Picture half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sum[4] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                // Weighting by alpha keeps clear pixels from darkening edges: one solid red pixel
                // among three clear ones stays full red, with alpha 63. An odd last row or column
                // is dropped.
                for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
                sum[3] += pixel[3];
            }
            for (int channel = 0; channel < 3; ++channel) {
                half.At(x, y)[channel] = static_cast<std::uint8_t>(sum[channel] / std::max(sum[3], 1));
            }
            half.At(x, y)[3] = static_cast<std::uint8_t>(sum[3] / 4);
        }
    }
    return half;
}

Picture Picture::Premultiplied() const {
    Picture result = *this;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // `i | 3` is the alpha byte of the same pixel, so byte 5 uses byte 7. Adding 127 rounds to
        // the nearest: 100 at alpha 130 gives 51, not 50.
        if (i % 4 != 3) result.pixels[i] = static_cast<std::uint8_t>((pixels[i] * pixels[i | 3] + 127) / 255);
    }
    return result;
}

}  // namespace duskline
