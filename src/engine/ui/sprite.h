#pragma once

#include "engine/content/asset.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_rect.h"

namespace duskline {

class GpuTexture;

/// A picture by name: "sprites/NAME.svg", a model's picture in "sprites/NAME.yaml", or "flags/fr" for a country's flag.
/// A field may also describe a model's picture in place. Nothing is rasterised until it is drawn.
class Sprite {
public:
    static constexpr std::string_view folder = "sprites";
    static std::shared_ptr<Sprite> Load(const std::string& name);

    /// Makes the picture at a width and a height in pixels.
    using Source = std::function<Picture(int, int)>;

    Sprite(Source source, Vec2 size, std::optional<UiEdges> border = {});
    ~Sprite();

    /// No other sprite of this process has the same.
    int Serial() const { return serial; }

    /// As it was drawn, in canvas units.
    Vec2 Size() const { return size; }
    /// Set on a sprite that stretches: the edges that keep their size.
    const std::optional<UiEdges>& Border() const { return border; }

    Picture Render(int width, int height) const { return source(width, height); }
    /// The whole picture for use in the world: premultiplied, with mipmaps, its top row at v = 0.
    const GpuTexture& Texture() const;

private:
    int serial;
    Source source;
    Vec2 size;
    std::optional<UiEdges> border;
    mutable std::unique_ptr<GpuTexture> texture;
};

template <>
struct Codec<Asset<Sprite>> {
    static void Read(const Node& node, Asset<Sprite>& value, ReadContext& context);
};

}  // namespace duskline
