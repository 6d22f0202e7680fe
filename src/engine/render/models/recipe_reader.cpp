/*
 * Reads a recipe's YAML tree into a ModelRecipe, reporting faults to the context and carrying on,
 * so that one pass can report several. The palette is read before the parts, because a paint is
 * looked up as soon as it is met. Each part starts from a copy of its group's surface, changes
 * what it names, and then reads its children, model or shape, and last its places. Another model
 * is fetched through the assets, which can start a second reader inside this one.
 */
#include "engine/render/models/recipe_reader.h"

#include <set>

#include "engine/content/asset.h"
#include "engine/render/models/model.h"
#include "engine/render/models/shape_reader.h"
#include "engine/render/noise.h"

namespace duskline {
namespace {

using Places = std::vector<Mat4>;

// Copy i is moved by i steps and turned by i turns, so the first stays where the part already is.
// A part set off from the origin and turned by 90 degrees four times makes a ring.
struct Repeat {
    int count = 1;
    Vec3 step;
    Vec3 turn;

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Optional("step", step);
        fields.Optional("turn", turn);
    }

    Places ToPlaces() const {
        Places places;
        for (int i = 0; i < count; ++i) {
            const auto n = static_cast<float>(i);
            places.push_back(Compose(step * n, FromEuler(turn * n), Vec3(1)));
        }
        return places;
    }
};

// Places copies at random within an area, each with its own heading and size. The same seed gives
// the same places, as long as position, heading and scale are drawn in this order.
struct Scatter {
    int count = 1;
    Vec2 area;
    Vec3 at;
    Vec2 scale{1};
    int seed = 1;

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Required("area", area);
        fields.Optional("at", at);
        fields.Optional("scale", scale);
        fields.Optional("seed", seed);
    }

    Places ToPlaces() const {
        Dice dice(seed);
        Places places;
        for (int i = 0; i < count; ++i) {
            const Vec3 position = at + dice.InCube() * Vec3(area.x, 0, area.y) * 0.5f;
            const Quat heading = FromEuler(0, 360 * dice.Unit(), 0);
            places.push_back(Compose(position, heading, Vec3(dice.Between(scale.x, scale.y))));
        }
        return places;
    }
};

/// Everything placed so far, again at each of the outer places.
void Multiply(Places& places, const Places& outer) {
    Places product;
    for (const Mat4& second : outer) {
        // The earlier place works first, inside the outer one. Two places under three outer ones
        // make six, and an empty outer list leaves none.
        for (const Mat4& first : places) product.push_back(second * first);
    }
    places = std::move(product);
}

// Looks through included models at any depth, because a swap is passed on to those as well.
bool HasColor(const ModelRecipe& recipe, const ModelPart& part, const std::string& name) {
    if (recipe.palette.contains(name)) return true;
    if (part.included && HasColor(*part.included, part.included->root, name)) return true;
    return std::ranges::any_of(part.children, [&](const ModelPart& child) { return HasColor(recipe, child, name); });
}

class RecipeReader {
public:
    explicit RecipeReader(ReadContext& context) : context(context) {}

    ModelRecipe Read(const Node& file) && {
        recipe.source = file.source;
        // A part without places is never built into the mesh, so the root needs one that changes
        // nothing.
        recipe.root.places = {Mat4(1)};
        if (!context.ExpectMap(file)) return std::move(recipe);
        Fields fields = Fields::Reader(file, context);
        for (const Node& source : OneOrMany(Entry(fields, "palette"))) AddToPalette(source);
        fields.Optional("crease", recipe.crease);
        fields.Optional("ground", recipe.ground);
        ReadChildren(Entry(fields, "parts"), recipe.root);
        fields.Finish();
        return std::move(recipe);
    }

private:
    static Node Entry(Fields& fields, std::string_view name) {
        Node node;
        fields.Optional(name, node);
        return node;
    }

    static std::vector<Node> OneOrMany(Node node) {
        // A missing entry gives no items, and anything but a list counts as a list of one, so a
        // recipe may write a single value without brackets.
        if (node.IsList() || node.IsNull()) return std::move(node.items);
        return {std::move(node)};
    }

    template <class T>
    T As(const Node& node) {
        T value{};
        Codec<T>::Read(node, value, context);
        return value;
    }

    std::shared_ptr<const ModelRecipe> OtherRecipe(const Node& name) {
        // Shared by all readers, since including a model can run another reader before this one is
        // done. A name met again while it is still being looked up closes a circle.
        static std::set<std::string> beingIncluded;
        if (!beingIncluded.insert(name.text).second) {
            context.Fault(name, name.text + " includes itself");
            return nullptr;
        }
        const auto model = Asset<Model>::Find(name.text);
        // Must happen whether or not the model was found, or the next use of the name would be
        // taken for a circle.
        beingIncluded.erase(name.text);
        if (!model) context.Fault(name, "no model named " + name.text);
        return model ? model->Recipe() : nullptr;
    }

    void AddToPalette(const Node& source) {
        if (!source.IsScalar()) {
            // Each entry is settled at once, so it can build on those above it: after "red",
            // "dark: red*0.5" is half that red. A later source overrides an earlier one of the
            // same name.
            for (const Node& entry : source.items) recipe.palette[entry.key] = ReadPaint(entry).With({});
        } else if (const auto other = OtherRecipe(source)) {
            for (const auto& [name, color] : other->palette) recipe.palette[name] = color;
        }
    }

    Paint ReadPaint(const Node& node) {
        const auto star = node.text.find('*');
        // Without a star this takes the whole text. In "red*0.8" the name is "red" and the shade
        // 0.8.
        Paint paint{node.text.substr(0, star)};
        if (star != std::string::npos) {
            paint.shade =
                As<float>({.kind = Node::Kind::Scalar, .text = node.text.substr(star + 1), .source = node.source});
        }
        // The palette comes first, so a palette name that looks like hex digits wins over the
        // digits.
        const auto named = recipe.palette.find(paint.name);
        const auto color = named != recipe.palette.end() ? named->second : ParseHexColor(paint.name);
        if (!color) context.Fault(node, "'" + paint.name + "' is neither in the palette nor six hex digits");
        paint.color = color.value_or(Color());
        return paint;
    }

    void ReadChildren(const Node& list, ModelPart& group) {
        if (!context.ExpectList(list)) return;
        for (const Node& node : list.items) {
            if (context.ExpectMap(node)) group.children.push_back(ReadPart(node, group.surface));
        }
    }

    ModelPart ReadPart(const Node& node, const PartSurface& inherited) {
        Fields fields = Fields::Reader(node, context);
        ModelPart part{.surface = inherited};
        // Must come before the children are read, as they start from a copy of this surface.
        ReadSurface(fields, part.surface);
        if (fields.Has("parts")) {
            ReadChildren(Entry(fields, "parts"), part);
        } else if (fields.Has("model")) {
            ReadInclude(fields, part);
        } else {
            ReadShape(node, fields, part);
        }
        part.places = ReadPlaces(fields);
        fields.Optional("mirror", part.mirrors);
        fields.Expect(part.mirrors.find_first_not_of("xyz") == std::string::npos, "mirror", "expected x, y or z");
        fields.Finish();
        return part;
    }

    void ReadSurface(Fields& fields, PartSurface& surface) {
        if (fields.Has("color")) surface.color = ReadPaint(Entry(fields, "color"));
        // Both names set the same colour, and "patches" wins if both are given. A part that sets
        // only its colour keeps the fade of its group.
        for (const char* second : {"fade", "patches"}) {
            if (fields.Has(second)) surface.fade = ReadPaint(Entry(fields, second));
        }
        fields.Optional("glow", surface.glow);
        fields.Optional("shine", surface.shine);
        fields.Optional("vary", surface.vary);
        fields.Optional("facets", surface.facets);
        fields.Optional("smooth", surface.smooth);
        // A part's own bones replace the inherited ones instead of joining them.
        if (fields.Has("bone")) surface.bones.clear();
        for (const Node& bone : OneOrMany(Entry(fields, "bone"))) surface.bones.push_back(bone.text);
    }

    void ReadInclude(Fields& fields, ModelPart& part) {
        part.included = OtherRecipe(Entry(fields, "model"));
        const Node swaps = Entry(fields, "palette");
        if (!part.included || !context.ExpectMap(swaps)) return;
        for (const Node& swap : swaps.items) {
            if (!HasColor(*part.included, part.included->root, swap.key))
                context.Fault(swap, "the model has no colour " + swap.key);
            // The paint is looked up in this recipe's palette, not the included model's, and keeps
            // its name so that outer swaps can still reach it.
            part.swaps[swap.key] = ReadPaint(swap);
        }
    }

    // The part's own place comes first, then repeats, listed places and scatter, each multiplying
    // all before it: two repeats of 3 and 4 make a grid of 12, and two listed places make that 24.
    Places ReadPlaces(Fields& fields) {
        Vec3 at, scale(1);
        Quat rotation;
        fields.Optional("at", at);
        fields.Optional("rotate", rotation);
        fields.Optional("scale", scale);
        Places places{Compose(at, rotation, scale)};
        for (const Node& repeat : OneOrMany(Entry(fields, "repeat"))) Multiply(places, As<Repeat>(repeat).ToPlaces());
        if (fields.Has("places")) Multiply(places, ListedPlaces(Entry(fields, "places")));
        if (fields.Has("scatter")) Multiply(places, As<Scatter>(Entry(fields, "scatter")).ToPlaces());
        return places;
    }

    Places ListedPlaces(const Node& list) {
        Places places;
        context.ExpectList(list);
        for (const Node& item : list.items) {
            const auto n = As<std::vector<float>>(item);
            // The fourth number is the yaw and the fifth the scale, so [1, 0, 2, 90] is turned by
            // 90 at scale 1. A wrong item is reported and left out while the others stay.
            if (n.size() < 3 || n.size() > 5) {
                context.Fault(item, "a place is [x, y, z], with a yaw and a scale if wanted");
                continue;
            }
            places.push_back(
                Compose({n[0], n[1], n[2]}, FromEuler(0, n.size() > 3 ? n[3] : 0, 0), Vec3(n.size() > 4 ? n[4] : 1)));
        }
        return places;
    }

    ReadContext& context;
    ModelRecipe recipe;
};

}  // namespace

ModelRecipe ReadRecipe(const Node& file, ReadContext& context) {
    return RecipeReader(context).Read(file);
}

// The leading # may be left off. Any length other than six or eight gives nothing, which is how
// ReadPaint tells a misspelt palette name from a colour.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return text.size() == 6 || text.size() == 8 ? ParseColor("#" + std::string(text)) : std::nullopt;
}

}  // namespace duskline
