/*
 * Keeps rendered sprites and letters packed into shared texture pages. Find looks a picture up by
 * its size and style; on a miss it renders the picture and passes it to Add, which pads it and
 * copies it onto a shelf, a horizontal strip of the page. Where no shelf fits, ShelfFor opens a
 * new one, on a new page if need be. Only the newest page is filled, and a patch on an older one
 * counts as missing, which lets Trim drop the old pages.
 */
#include "engine/ui/drawing/ui_atlas.h"

#include "engine/render/gpu/gpu_texture.h"
#include "engine/ui/text/font.h"

namespace duskline {
namespace {

constexpr int pageSize = 2048;
constexpr float longestSide = 1020;
constexpr float stepsPerOctave = 4;

/// The next of a few fixed scales, so that a changing size does not rasterise on every frame.
float Stepped(float scale) {
    // There are four steps from one power of two to the next, so 1.1 becomes 1.25. The 2% slack
    // keeps a scale of 1.02 at 1.
    scale *= 0.98f;
    const float step = std::exp2(std::floor(std::log2(scale))) / stepsPerOctave;
    return std::ceil(scale / step) * step;
}

Picture WithLook(Picture picture, SpriteLook look) {
    if (look == SpriteLook::Plain) return picture;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        std::uint8_t* pixel = &picture.pixels[i];
        // The weights add up to 256, so white stays at 255. Alpha is left as it is.
        const int grey = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256;
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(look == SpriteLook::Grey ? grey : 255));
    }
    return picture;
}

/// With its edge repeated once all round, so that filtering never reaches a neighbour.
Picture Padded(const Picture& picture) {
    Picture padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - 1, 0, picture.height - 1);
        std::copy_n(picture.At(0, row), 4, padded.At(0, y));
        std::copy_n(picture.At(0, row), 4 * picture.width, padded.At(1, y));
        std::copy_n(picture.At(picture.width - 1, row), 4, padded.At(padded.width - 1, y));
    }
    return padded;
}

}  // namespace

UiAtlas::UiAtlas() = default;
UiAtlas::~UiAtlas() = default;

const Patch& UiAtlas::Find(const Sprite& sprite, float scale, SpriteLook look) {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    // The longer side gets about 4 pixels at least and 1020 at most, which fits a page even with
    // the padding and the spare shelf height.
    const float stepped = std::min(Stepped(std::max(scale, 4 / longest)), longestSide / longest);
    const glm::ivec2 pixels = glm::max(glm::round(sprite.Size() * stepped), Vec2(1));
    const std::uint64_t key = std::uint64_t(sprite.Serial()) << 32 | pixels.x << 16 | pixels.y << 2 | int(look);
    if (const auto found = sprites.find(key); found != sprites.end() && IsOnNewestPage(found->second))
        return found->second;
    return sprites[key] = Add(WithLook(sprite.Render(pixels.x, pixels.y), look));
}

const Patch& UiAtlas::Find(Typeface font, char32_t code, int pixelSize, float outlinePixels) {
    // Rounded to quarter pixels, so an outline of 1.3 is drawn and stored as 1.25.
    const int quarters = RoundToInt(outlinePixels * 4);
    const std::uint64_t key = std::uint64_t(code) << 32 | pixelSize << 16 | quarters << 2 | int(font);
    if (const auto found = letters.find(key); found != letters.end() && IsOnNewestPage(found->second))
        return found->second;
    const GlyphPicture glyph = Font::Of(font).Render(code, pixelSize, static_cast<float>(quarters) / 4);
    Patch patch = Add(glyph.picture);
    patch.area = glyph.area;
    return letters[key] = patch;
}

const Patch& UiAtlas::White() {
    // No sprite has the key 0, since its width in pixels is at least 1.
    Patch& patch = sprites[0];
    if (!patch.page || !IsOnNewestPage(patch)) {
        Picture white(1, 1);
        std::ranges::fill(white.pixels, 255);
        patch = Add(white);
    }
    return patch;
}

bool UiAtlas::IsOnNewestPage(const Patch& patch) const {
    return patch.page == pages.back().get();
}

void UiAtlas::Trim() {
    if (pages.size() <= 1) return;
    // Whatever is drawn from an older page is added to the newest, so the older ones will not be drawn from again.
    const auto isOld = [this](const auto& entry) { return !IsOnNewestPage(entry.second); };
    // These go before the pages, since their patches point to them.
    std::erase_if(sprites, isOld);
    std::erase_if(letters, isOld);
    pages.erase(pages.begin(), pages.end() - 1);
}

Patch UiAtlas::Add(const Picture& picture) {
    const Picture padded = Padded(picture.Premultiplied());
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const int left = std::exchange(shelf.used, shelf.used + padded.width);
    shelf.page->Update(left, shelf.top, padded.width, padded.height, padded.pixels.data());
    // Skips the padding and starts at the bottom row with a negative height: a 10 by 20 picture in
    // the page's first corner starts at (1, 21) with a size of (10, -20).
    const Vec2 bottomLeft(left + 1, shelf.top + 1 + picture.height), size(picture.width, -picture.height);
    return {.page = shelf.page, .uv = {bottomLeft / float(pageSize), size / float(pageSize)}};
}

UiAtlas::Shelf& UiAtlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A picture 20 high takes shelves from 20 to 48 high, so low pictures do not waste tall
        // shelves.
        if (shelf.height >= height && shelf.height <= 2 * height + 8 && shelf.used + width <= pageSize) return shelf;
    }
    height += height / 8;
    if (pages.empty() || usedHeight + height > pageSize) {
        // What is in use moves to the new page, so the old ones take nothing more.
        shelves.clear();
        pages.push_back(std::make_unique<GpuTexture>(pageSize, pageSize, GpuTexture::Format::Rgba));
        usedHeight = 0;
    }
    shelves.push_back({pages.back().get(), std::exchange(usedHeight, usedHeight + height), height, 0});
    return shelves.back();
}

}  // namespace duskline
