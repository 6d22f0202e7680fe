#pragma once

#include <unordered_map>

#include "engine/ui/sprite.h"
#include "engine/ui/text/text_style.h"

namespace duskline {

/// `Shape` is white wherever the sprite is not clear.
enum class SpriteLook { Plain, Grey, Shape };

/// A picture's place in the atlas.
struct Patch {
    const GpuTexture* page = nullptr;
    /// From the picture's bottom left; its height is negative.
    Rect uv;
    /// Of a letter: where it lies, in pixels from the pen.
    Rect area;
};

/// Sprites and letters, rasterised at the size they show and packed into a few textures.
class UiAtlas {
public:
    UiAtlas();
    ~UiAtlas();

    /// At no less than about that many pixels per unit of the sprite.
    const Patch& Find(const Sprite& sprite, float scale, SpriteLook look);
    const Patch& Find(Typeface font, char32_t code, int pixelSize, float outlinePixels);
    const Patch& White();

    /// Lets go of every page but the newest. No patch may be in use.
    void Trim();
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Shelf {
        GpuTexture* page;
        int top;
        int height;
        int used;
    };

    /// A patch found on an older page is added again to the newest, so that what is drawn together comes from one
    /// page and takes one draw call.
    bool IsOnNewestPage(const Patch& patch) const;
    Patch Add(const Picture& picture);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<std::uint64_t, Patch> sprites;
    std::unordered_map<std::uint64_t, Patch> letters;
    std::vector<std::unique_ptr<GpuTexture>> pages;
    std::vector<Shelf> shelves;
    /// Of the last page.
    int usedHeight = 0;
};

}  // namespace duskline
