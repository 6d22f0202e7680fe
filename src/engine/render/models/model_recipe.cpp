/*
 * Builds a mesh from a checked recipe. BuildWhole walks the tree of parts with a PartBuilder,
 * which shapes each part, paints it through ShapePainter, and appends it at each of its places and
 * mirror images; an included model goes through BuildWhole again with its own swaps. Shading comes
 * last, over the recipe's own vertices only. Randomness comes from dice with fixed seeds, so the
 * order in which they are drawn is part of the result: an added or moved draw changes how existing
 * models look.
 */
#include "engine/render/models/model_recipe.h"

#include <algorithm>
#include <cmath>

#include "engine/render/models/darkening.h"
#include "engine/render/noise.h"

namespace duskline {
namespace {

/// Smooth round shapes have faces that meet at up to 63 degrees; coarse ones, 72, and far ones, 90.
constexpr std::array smoothCosines{0.45f, 0.2f, -0.1f};
// About 1.8 degrees, so only faces that lie in practically the same plane are smoothed together.
constexpr float flatCosine = 0.9995f;
constexpr float standingGroundShade = 0.3f;

std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::clamp(unit, 0.0f, 1.0f) * 255 + 0.5f);
}

// Gives the bone on the other side: "LeftArm" becomes "RightArm", "arm_L" becomes "arm_R". It
// returns at the first match, so a swapped name is not swapped back, and a name with no side stays
// as it is.
std::string OtherSide(std::string bone) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Left", "Right"}, {"Right", "Left"}}) {
        if (const auto at = bone.find(from); at != std::string::npos) return bone.replace(at, from.size(), to);
        if (bone.ends_with(std::string{'_', from[0]}) || bone.ends_with(std::string{'.', from[0]})) {
            return bone.replace(bone.size() - 1, 1, 1, to[0]);
        }
    }
    return bone;
}

void AddMirrorImage(Mesh& mesh, char axis) {
    // A copy is needed because Append reads its argument while it grows the mesh.
    Mesh image = mesh;
    // Only x separates left from right; images across y and z keep their bones.
    if (axis == 'x') std::ranges::transform(image.bones, image.bones.begin(), OtherSide);
    const auto sign = [axis](char which) { return axis == which ? -1.0f : 1.0f; };
    mesh.Append(image, Compose({}, Quat(), {sign('x'), sign('y'), sign('z')}));
}

void Bind(MeshVertex& vertex, const std::string& bone, Mesh& mesh) {
    const auto plus = bone.find('+');
    // Both places get the same bone, so a vertex with a single bone follows it whatever the
    // weight.
    vertex.bones[0] = vertex.bones[1] = mesh.AddBone(bone.substr(0, plus));
    if (plus == std::string::npos) return;
    vertex.bones[1] = mesh.AddBone(bone.substr(plus + 1));
    // 128 of 255 shares the vertex about evenly between the two.
    vertex.secondBoneWeight = 128;
}

/// Turns one shape into coloured triangles, sharing a corner's vertex between the faces that are smooth there.
class ShapePainter {
public:
    ShapePainter(const Shape& shape, const PartSurface& surface, const Palette& swaps, float creaseCosine)
        : shape(shape),
          surface(surface),
          bottom(surface.color.With(swaps)),
          top(surface.fade.value_or(surface.color).With(swaps)),
          creaseCosine(creaseCosine),
          normalsAt(shape.corners.size()),
          verticesAt(shape.corners.size()) {
        // The normals of all faces are gathered before any is painted, since a vertex's normal
        // depends on every face at its corner.
        for (const auto& face : shape.faces) {
            for (const int corner : face) normalsAt[corner].push_back(shape.AreaNormal(face));
        }
    }

    Mesh Paint(Dice& dice) && {
        // The dice are rolled for each face, even one that AddFace then skips, so a face without
        // area does not shift the shades of those after it.
        for (const auto& face : shape.faces) AddFace(face, 1 + surface.facets * dice.Signed());
        return std::move(mesh);
    }

private:
    static Vec3 Unit(Vec3 v) { return v / std::max(Length(v), 1e-20f); }

    void AddFace(const std::vector<int>& face, float brightness) {
        const Vec3 normal = shape.AreaNormal(face);
        if (Length(normal) < 1e-10f) return;
        std::vector<std::uint32_t> ring;
        for (const int corner : face) ring.push_back(Share(corner, MakeVertex(corner, Unit(normal), brightness)));
        // A fan around the first corner: a face 0 1 2 3 becomes 0 1 2 and 0 2 3. This suits convex
        // faces.
        for (std::size_t i = 2; i < ring.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {ring[0], ring[i - 1], ring[i]});
    }

    MeshVertex MakeVertex(int index, Vec3 faceNormal, float brightness) {
        const Shape::Corner& corner = shape.corners[index];
        Vec3 normal{}, hull{};
        for (const Vec3& neighbour : normalsAt[index]) {
            // Each face counts alike in the hull, with no regard for creases, so the hull is the
            // same for every vertex at this corner and outlines do not split at sharp edges.
            hull += Unit(neighbour);
            // Only faces within the crease angle of this one join in, and they are added at their
            // own length, so longer normals weigh more.
            if (Dot(Unit(neighbour), faceNormal) > creaseCosine) normal += neighbour;
        }
        const Color color = Mix(bottom, top, corner.blend);
        MeshVertex vertex{corner.position, PackedDirection(normal), PackedDirection(hull)};
        vertex.color = {ToByte(color.r * brightness), ToByte(color.g * brightness), ToByte(color.b * brightness)};
        vertex.glow = ToByte(surface.glow);
        vertex.shine = ToByte(surface.shine);
        // With several bones the corner's joint picks one, so there must be a bone for each joint;
        // a single bone serves the whole shape.
        if (!surface.bones.empty()) Bind(vertex, surface.bones[surface.bones.size() > 1 ? corner.joint : 0], mesh);
        return vertex;
    }

    std::uint32_t Share(int corner, const MeshVertex& vertex) {
        for (const std::uint32_t index : verticesAt[corner]) {
            const MeshVertex& other = mesh.vertices[index];
            // Position, hull, glow, shine and bones are the same for all vertices at a corner, so
            // normal and colour are all that can differ. At a sharp edge the normals differ and
            // the corner gets a vertex for each side.
            if (other.normal.bytes == vertex.normal.bytes && other.color == vertex.color) return index;
        }
        mesh.vertices.push_back(vertex);
        return verticesAt[corner].emplace_back(mesh.vertices.size() - 1);
    }

    const Shape& shape;
    const PartSurface& surface;
    Color bottom;
    Color top;
    float creaseCosine;
    std::vector<std::vector<Vec3>> normalsAt;
    std::vector<std::vector<std::uint32_t>> verticesAt;
    Mesh mesh;
};

/// At the far detail, a shape no larger than this covers a pixel or two, and is left out.
constexpr float farSmallest = 0.05f;

// Drops the triangles of pieces whose longest side is below `smallest`. Vertices, bones and
// pieceCount stay, and Model::GetMesh relies on that when it checks that a coarser mesh matches
// the full one.
void LeaveOutSmallPieces(Mesh& mesh, float smallest) {
    std::vector<Bounds> pieces(mesh.pieceCount);
    const std::size_t triangles = mesh.indices.size() / 3;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        pieces[mesh.PieceOf(i / 3)].Include(mesh.vertices[mesh.indices[i]].position);
    const auto small = [&](std::size_t triangle) {
        const Vec3 size = pieces[mesh.PieceOf(triangle)].Size();
        return std::max({size.x, size.y, size.z}) < smallest;
    };
    // Kept triangles move forward in place. `kept` never passes `triangle`, so nothing is
    // overwritten before it is read.
    std::size_t kept = 0;
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
        if (small(triangle)) continue;
        std::copy_n(mesh.indices.begin() + static_cast<std::ptrdiff_t>(3 * triangle), 3,
                    mesh.indices.begin() + static_cast<std::ptrdiff_t>(3 * kept));
        if (!mesh.pieces.empty()) mesh.pieces[kept] = mesh.pieces[triangle];
        ++kept;
    }
    mesh.indices.resize(3 * kept);
    if (!mesh.pieces.empty()) mesh.pieces.resize(kept);
}

/// Included models arrive already darkened, so they are kept apart from the recipe's own shapes.
struct Geometry {
    Mesh own;
    Mesh included;

    void Append(const Geometry& other, const Mat4& place, float brightness) {
        for (const auto member : {&Geometry::own, &Geometry::included}) {
            Mesh& mesh = this->*member;
            const std::size_t first = mesh.vertices.size();
            mesh.Append(other.*member, place);
            if (brightness == 1) continue;
            // Only the vertices just added are brightened; those from earlier copies have had
            // their turn.
            for (MeshVertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.Brighten(brightness);
        }
    }
};

// Declared ahead because PartBuilder and BuildWhole call each other for included models.
Mesh BuildWhole(const ModelRecipe& recipe, const Palette& swaps, Detail detail);

// Builds a part and all below it. One builder serves a whole recipe, so its parts share the two
// dice, while each included model gets a new builder and comes out the same wherever it is used.
class PartBuilder {
public:
    PartBuilder(const Palette& swaps, Detail detail) : swaps(swaps), detail(detail) {}

    void AddTo(Geometry& whole, const ModelPart& part) {
        const Geometry one = BuildOne(part);
        Geometry mirrored;
        // A mirrored part is gathered on its own first, so that its images do not also repeat what
        // is already in `whole`.
        Geometry& target = part.mirrors.empty() ? whole : mirrored;
        for (const Mat4& place : part.places) target.Append(one, place, 1 + part.surface.vary * copyDice.Signed());
        // Each axis mirrors all that came before it: "xz" gives four copies of every place. The
        // mirror planes go through the parent's origin, as the places are already applied.
        for (const char axis : part.mirrors) {
            AddMirrorImage(mirrored.own, axis);
            AddMirrorImage(mirrored.included, axis);
        }
        // Without mirrors this adds no triangles, but it still takes up a piece number, and does
        // so at every detail alike.
        whole.Append(mirrored, Mat4(1), 1);
    }

private:
    Geometry BuildOne(const ModelPart& part) {
        Geometry one;
        if (part.shape) one.own = BuildShape(part);
        if (part.included) one.included = BuildIncluded(part);
        for (const ModelPart& child : part.children) AddTo(one, child);
        return one;
    }

    Mesh BuildShape(const ModelPart& part) {
        Shape shape = part.shape(detail);
        // Measured before the roughness moves any corner, so a rough shape may reach slightly
        // below its base.
        const Vec3 lift{0, part.standsOnBase ? -shape.Bottom() : 0, 0};
        for (Shape::Corner& corner : shape.corners) corner.position += lift + shapeDice.InCube() * part.roughness;
        // A recipe's own setting wins; otherwise only round shapes without roughness are smooth.
        const bool smooth = part.surface.smooth.value_or(part.isRound && part.roughness == 0);
        const float crease = smooth ? smoothCosines[static_cast<std::size_t>(detail)] : flatCosine;
        return ShapePainter(shape, part.surface, swaps, crease).Paint(shapeDice);
    }

    Mesh BuildIncluded(const ModelPart& part) const {
        Palette inner = swaps;
        // The part's swaps override those passed from outside, but their paints are looked up in
        // the outer swaps first. A swap to "trim" thus follows when an outer model recolours
        // "trim".
        for (const auto& [name, paint] : part.swaps) inner[name] = paint.With(swaps);
        Mesh mesh = BuildWhole(*part.included, inner, detail);
        for (MeshVertex& vertex : mesh.vertices) {
            // Vertices the included model bound itself keep their bones; the rest follow this
            // part's first bone.
            if (vertex.bones[0] == 0 && !part.surface.bones.empty()) Bind(vertex, part.surface.bones[0], mesh);
        }
        return mesh;
    }

    const Palette& swaps;
    Detail detail;
    /// Copies draw on dice of their own, so that they are shaded alike at every detail.
    Dice copyDice{1};
    // Drawn for each corner and face, so the number of draws depends on the shape at this detail.
    Dice shapeDice{2};
};

/// All of a model, with what is small at the far detail still there: it may be part of a larger model.
Mesh BuildWhole(const ModelRecipe& recipe, const Palette& swaps, Detail detail) {
    Geometry geometry;
    PartBuilder(swaps, detail).AddTo(geometry, recipe.root);
    Mesh mesh = std::move(geometry.own);
    // Taken before the included vertices are appended, so that only the recipe's own, which come
    // first, are darkened. The included ones still count as surface that shades them.
    const std::size_t ownCount = mesh.vertices.size();
    mesh.Append(geometry.included, Mat4(1));

    // Must follow the Append, which may move the vertices to new memory.
    const std::span own(mesh.vertices.data(), ownCount);
    const Bounds bounds = mesh.Measure();
    // A model from 0.02 to 1.8 counts as standing and is shaded up to 1.08, with 0.3 at the ground
    // unless the recipe says otherwise.
    const bool stands = std::abs(bounds.min.y) < 0.08f && bounds.max.y > 0.4f;
    DarkenCreases(mesh, ownCount, recipe.crease);
    DarkenNearGround(own, std::clamp(0.6f * bounds.max.y, 0.1f, 3.0f),
                     recipe.ground.value_or(stands ? standingGroundShade : 0));
    return mesh;
}

}  // namespace

Color Paint::With(const Palette& swaps) const {
    const auto swapped = swaps.find(name);
    // A swap replaces the base colour and the shade still applies, so "red*0.5" swapped to blue
    // gives half blue.
    const Color base = swapped != swaps.end() ? swapped->second : color;
    return {base.r * shade, base.g * shade, base.b * shade, 1};
}

Mesh BuildMesh(const ModelRecipe& recipe, const Palette& swaps, Detail detail) {
    Mesh mesh = BuildWhole(recipe, swaps, detail);
    // Done on the finished mesh, when sizes include every scale: a shape of 0.04 in a model placed
    // at scale 3 measures 0.12 and stays.
    if (detail == Detail::Far) LeaveOutSmallPieces(mesh, farSmallest);
    return mesh;
}

}  // namespace duskline
