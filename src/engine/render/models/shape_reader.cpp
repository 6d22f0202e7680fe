/*
 * Turns the options of one part of a model file into a function that builds its shape at a given
 * `Detail`. `ReadShape` finds the first key that names a shape and calls the matching
 * `ShapeReader` method, which reads and checks the options straight away. The function handed back
 * holds its own copies of those values, so it can outlive the reader and be called again for
 * another detail. No corners are made while reading; side counts and bevels are cut to the detail
 * when the function runs.
 */
#include "engine/render/models/shape_reader.h"

namespace duskline {
namespace {

using MakeShape = std::function<Shape(Detail)>;
using Numbers = std::vector<float>;

constexpr int fewestSmoothSides = 7;

float BevelAt(Detail detail, float bevel) {
    return detail == Detail::Full ? bevel : 0;
}

// The default goes in as the starting value, so it comes back whenever `Optional` leaves it alone.
template <class T>
T Take(Fields& fields, std::string_view name, T value = {}) {
    fields.Optional(name, value);
    return value;
}

/// Each function reads one kind of shape, and gives nothing when its numbers make none.
class ShapeReader {
public:
    ShapeReader(Fields& fields, ModelPart& part) : fields(fields), part(part) {}

    MakeShape Box() {
        const Vec3 size = Take<Vec3>(fields, "box");
        if (!Check(std::min({size.x, size.y, size.z}) > 0, "box", "every side must be above 0")) return {};
        return Laid([size, bevel = Bevel(), taper = Take(fields, "taper", Vec2(1)),
                     shear = Take<Vec2>(fields, "shear")](Detail detail) {
            return BoxShape(size, BevelAt(detail, bevel), taper, shear);
        });
    }

    MakeShape Sphere() {
        return Laid([radii = Take<Vec3>(fields, "sphere"), sides = Sides(10), dome = Take(fields, "dome", false)](
                        Detail detail) { return SphereShape(radii, SidesAt(detail, sides), dome); });
    }

    MakeShape Cylinder() {
        const Numbers n = Take<Numbers>(fields, "cylinder");
        if (!Check(n.size() == 2 || n.size() == 3, "cylinder", "expected [r, h] or [r, h, rTop]")) return {};
        return Laid(
            [n, bevel = Bevel(), hollow = Take(fields, "hollow", 0.0f), sides = Sides(10), arc = Arc()](Detail detail) {
                // Without a third number the top takes the bottom radius: [1, 2] is a straight
                // cylinder, while [1, 2, 0] is a cone.
                return CylinderShape(n[0], n[1], n[n.size() == 3 ? 2 : 0], BevelAt(detail, bevel), hollow,
                                     SidesAt(detail, sides), arc);
            });
    }

    MakeShape Torus() {
        const Vec2 radii = Take<Vec2>(fields, "torus");
        return Laid([radii, sides = Sides(12), arc = Arc()](Detail detail) {
            return TorusShape(radii.x, radii.y, SidesAt(detail, sides), arc);
        });
    }

    MakeShape Lathe() {
        const auto outline = Take<std::vector<Vec2>>(fields, "lathe");
        if (!Check(outline.size() >= 2, "lathe", "needs two points or more")) return {};
        return Laid([outline, sides = Sides(10), arc = Arc()](Detail detail) {
            return LatheShape(outline, SidesAt(detail, sides), arc);
        });
    }

    MakeShape Limb() {
        std::vector<LimbPoint> points;
        for (const Vec4& point : Take<std::vector<Vec4>>(fields, "limb")) points.push_back({Vec3(point), point.w});
        const std::string ends = Take<std::string>(fields, "ends", "round");
        // The result is not used to stop: any other word is reported and the limb is built with
        // flat ends.
        Check(ends == "round" || ends == "flat", "ends", "expected round or flat");
        if (!Check(points.size() >= 2, "limb", "needs two points or more")) return {};
        const std::size_t bones = part.surface.bones.size();
        // Each corner of a limb carries the index of its point as its joint, so several bones only
        // make sense when they match the points one to one.
        if (!Check(bones <= 1 || bones == points.size(), "limb", "needs one bone, or one for each point")) return {};
        return [points, sides = Sides(8), squash = Take(fields, "squash", 1.0f), round = ends == "round"](
                   Detail detail) { return LimbShape(points, SidesAt(detail, sides), squash, round); };
    }

    MakeShape Extrude() {
        const auto outline = Take<std::vector<Vec2>>(fields, "extrude");
        float depth = 0;
        // Read before the outline is checked, so that a short outline does not keep the depth from
        // being read too.
        fields.Required("depth", depth);
        if (!Check(outline.size() >= 3, "extrude", "needs three points or more")) return {};
        return Faced([outline, depth, bevel = Bevel()](Detail detail) {
            return ExtrudedShape(outline, depth, BevelAt(detail, bevel));
        });
    }

    MakeShape Quad() {
        return Faced([size = Take<Vec2>(fields, "quad")](Detail) { return QuadShape(size); });
    }

    MakeShape Terrain() {
        const Vec2 cells = Take(fields, "cells", Vec2(8));
        const float patchSize = Take(fields, "patchSize", 6.0f);
        // `TerrainShape` divides by all three. Cells of 1 or more still round to at least 1, and
        // the factor of 100 lets patches go down to a size of 0.01.
        if (!Check(std::min({cells.x, cells.y, patchSize * 100}) >= 1, "terrain",
                   "needs cells and patches of some size"))
            return {};
        return [size = Take<Vec2>(fields, "terrain"), cells, patchSize, hills = Take(fields, "hills", 0.0f)](Detail) {
            return TerrainShape(size, RoundToInt(cells.x), RoundToInt(cells.y), patchSize, hills);
        };
    }

private:
    // Passes the condition back so that a caller can report a fault and choose a fallback in one
    // expression.
    bool Check(bool holds, std::string_view name, std::string_view message) {
        fields.Expect(holds, name, message);
        return holds;
    }

    float Bevel() { return Take(fields, "bevel", 0.0f); }
    float Arc() { return Take(fields, "arc", 360.0f); }

    // Also settles `isRound`, so a shape that never asks for its sides leaves that flag as it was.
    // A count below 3 is reported and replaced by the usual one.
    int Sides(int usual) {
        const int sides = Take(fields, "sides", usual);
        part.isRound = sides >= fewestSmoothSides;
        return Check(sides >= 3, "sides", "must be 3 or more") ? sides : usual;
    }

    // A bad name is reported and the shape keeps its usual axis.
    char Axis(const std::string& usual) {
        const std::string name = Take(fields, "axis", usual);
        return (Check(name == "x" || name == "y" || name == "z", "axis", "expected x, y or z") ? name : usual)[0];
    }

    /// For a shape that stands along y.
    MakeShape Laid(MakeShape make) {
        const char along = Axis("y");
        return Turned(std::move(make), along == 'x' ? Vec3(0, 0, -90) : Vec3(along == 'z' ? 90 : 0, 0, 0));
    }

    /// For a shape that is drawn in x and y.
    MakeShape Faced(MakeShape make) {
        const char along = Axis("z");
        return Turned(std::move(make), along == 'x' ? Vec3(0, -90, 0) : Vec3(along == 'y' ? 90 : 0, 0, 0));
    }

    // Only positions are turned. A rotation keeps the winding of the faces, and the blend stays as
    // it was worked out along the shape's own y, before the turn.
    static MakeShape Turned(MakeShape make, Vec3 degrees) {
        if (degrees == Vec3()) return make;
        return [make = std::move(make), turn = FromEuler(degrees)](Detail detail) {
            Shape shape = make(detail);
            for (Shape::Corner& corner : shape.corners) corner.position = turn * corner.position;
            return shape;
        };
    }

    Fields& fields;
    ModelPart& part;
};

}  // namespace

void ReadShape(const Node& node, Fields& fields, ModelPart& part) {
    using Read = MakeShape (ShapeReader::*)();
    static const std::map<std::string, Read> readers{
        {"box", &ShapeReader::Box},         {"sphere", &ShapeReader::Sphere}, {"cylinder", &ShapeReader::Cylinder},
        {"torus", &ShapeReader::Torus},     {"lathe", &ShapeReader::Lathe},   {"limb", &ShapeReader::Limb},
        {"extrude", &ShapeReader::Extrude}, {"quad", &ShapeReader::Quad},     {"terrain", &ShapeReader::Terrain}};
    // Goes through the entries in file order, so options written before the shape's name are
    // passed over, and the first of two shape names wins.
    const auto named = std::ranges::find_if(node.items, [](const Node& entry) { return readers.contains(entry.key); });
    if (named == node.items.end()) {
        fields.Expect(false, node.items.empty() ? "" : node.items[0].key, "a part needs a shape, a model or parts");
        return;
    }
    ShapeReader reader(fields, part);
    // Left empty when the numbers make no shape; the two options below are read all the same.
    part.shape = (reader.*readers.at(named->key))();
    fields.Optional("base", part.standsOnBase);
    fields.Optional("rough", part.roughness);
}

}  // namespace duskline
