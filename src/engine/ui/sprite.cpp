/*
 * Makes sprites that hold a way to render themselves at a given pixel size, rather than fixed
 * pixels. Load chooses the source by name: a flag's PNG, then an SVG, then a YAML recipe for a
 * picture of a model. Texture renders a version once, on first use, and keeps it. The codec also
 * accepts a recipe written in place of a name.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <sstream>
#include "engine/content/content_files.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/model_picture.h"
#include "engine/render/models/model.h"

namespace duskline {
namespace {

constexpr std::string_view flagPrefix = "flags/";
constexpr std::string_view flagFolder = "/usr/share/iso-flags-png-320x240";
const Vec2 flagSize{320, 240};
/// The longer side of a sprite's texture in the world.
constexpr float worldTexturePixels = 256;

struct ModelSprite {
    void Describe(Fields& fields) {
        picture.Describe(fields);
        fields.Optional("size", size);
        fields.Expect(size.x > 0 && size.y > 0, "size", "must be above 0");
    }

    ModelPicture picture;
    Vec2 size{256};
};

std::shared_ptr<Sprite> FromModel(const Node& node, ReadContext& context) {
    ModelSprite recipe;
    Codec<ModelSprite>::Read(node, recipe, context);
    // The picture is copied into the function, which outlives the recipe.
    const auto render = [picture = recipe.picture](int width, int height) { return picture.Render(width, height); };
    return std::make_shared<Sprite>(render, recipe.size);
}

/// The numbers in an attribute of the root element.
std::vector<float> RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching within "stroke-width". A match past the end of
    // the root's tag belongs to another element and is refused; with no root at all, the search
    // finds nothing.
    const std::size_t start = svg.find(' ' + name + "=\"", root);
    if (start == std::string::npos || start > svg.find('>', root)) return {};
    const std::size_t first = svg.find('"', start) + 1;
    std::istringstream text(svg.substr(first, svg.find('"', first) - first));
    // Keeps the point as the decimal sign, whatever the program's locale.
    text.imbue(std::locale::classic());
    // Reads until something is not a number: "0 0 24 24" gives four, but "0,0,24,24" only the
    // first.
    return {std::istream_iterator<float>(text), {}};
}

Vec2 SizeOf(const std::string& svg) {
    const auto width = RootAttribute(svg, "width"), height = RootAttribute(svg, "height");
    // Without both attributes, the last two numbers of the viewBox serve. Failing that too, the
    // size is 0 and FromSvg returns null.
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = RootAttribute(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2();
}

std::optional<UiEdges> BorderOf(const std::string& svg) {
    const auto n = RootAttribute(svg, "data-border");
    if (n.empty()) return std::nullopt;
    // "10 20 30 40" gives the pairs (10, 40) and (30, 20). With any other count, the first number
    // serves for x and the last for y, so "8" is 8 all round.
    return n.size() == 4 ? UiEdges{{n[0], n[3]}, {n[2], n[1]}} : UiEdges{{n[0], n.back()}, {n[0], n.back()}};
}

std::shared_ptr<Sprite> FromSvg(const std::string& svg) {
    const Vec2 size = SizeOf(svg);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    const auto render = [svg](int width, int height) { return Picture::FromSvg(svg, width, height); };
    return std::make_shared<Sprite>(render, size, BorderOf(svg));
}

/// Halved until it is less than twice as wide as asked.
Picture ReadPng(const std::filesystem::path& file, int width) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface stored(IMG_Load(file.c_str()), &SDL_FreeSurface);
    const Surface rgba(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    Picture picture(rgba->w, rgba->h);
    // Takes both pitches, since a surface's rows may be padded while the picture's are packed at 4
    // bytes a pixel.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), 4 * picture.width);
    while (picture.width >= 2 * width && picture.height > 1) picture = picture.Halved();
    return picture;
}

std::shared_ptr<Sprite> FromFlag(const std::string& country) {
    const std::filesystem::path file = std::filesystem::path(flagFolder) / (country + ".png");
    if (!std::filesystem::exists(file)) return nullptr;
    // The file is read anew at each rendering, and only the width guides the size: for 70, a
    // picture 320 wide is halved to 160 and then 80.
    return std::make_shared<Sprite>([file](int width, int) { return ReadPng(file, width); }, flagSize);
}

int NextSerial() {
    // Counts from 1 and never goes back, so a number is not reused when its sprite is gone, as an
    // address might be.
    static int serial = 0;
    return ++serial;
}

}  // namespace

REGISTER_ASSET(Sprite);

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    if (name.starts_with(flagPrefix)) return FromFlag(name.substr(flagPrefix.size()));
    const std::string path = fmt::format("{}/{}", folder, name);
    // An SVG wins over a recipe of the same name, and one without a usable size gives null instead
    // of falling through to the recipe.
    if (const auto svg = Use<ContentFiles>().Read(path + ".svg")) return FromSvg(*svg);
    const Node* recipe = Use<ContentFiles>().Yaml(path + ".yaml");
    if (!recipe) return nullptr;
    ReadContext context;
    auto sprite = FromModel(*recipe, context);
    // Faults in a recipe are logged, but the sprite is still returned.
    context.LogFaults();
    return sprite;
}

Sprite::Sprite(Source source, Vec2 size, std::optional<UiEdges> border)
    : serial(NextSerial()), source(std::move(source)), size(size), border(border) {}

Sprite::~Sprite() = default;

const GpuTexture& Sprite::Texture() const {
    if (!texture) {
        // The longer side becomes 256, so 320 by 240 gives 256 by 192. Rounding up leaves even a
        // very thin sprite at least one pixel.
        const Vec2 pixels = glm::ceil(size * worldTexturePixels / std::max(size.x, size.y));
        texture = std::make_unique<GpuTexture>(Render(RoundToInt(pixels.x), RoundToInt(pixels.y)));
        texture->BuildMipmaps();
    }
    return *texture;
}

void Codec<Asset<Sprite>>::Read(const Node& node, Asset<Sprite>& value, ReadContext& context) {
    if (node.IsMap()) {
        // Each recipe written in place makes a sprite of its own, while a name goes through the
        // asset lookup and is kept beside the result.
        value = FromModel(node, context);
    } else {
        value = {std::static_pointer_cast<Sprite>(detail::ReadAsset(detail::KindOf<Sprite>(), node, context)),
                 node.text};
    }
}

}  // namespace duskline
