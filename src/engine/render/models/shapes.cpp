/*
 * Builds the corners and faces of each basic shape. Apart from the plain box, solid shapes are
 * made as rings of corner indices: `Bridge` joins one ring to the next, the ends are shut by faces
 * or by a ring shrunk to a point, and `Closed` turns the faces outward and sets the blend from
 * height. Spheres, cylinders, tori and lathes all hand an outline of (radius, y) to `Revolved`.
 * Quads and terrain are open sheets with no inside, so they skip `Closed` and must get winding and
 * blend right themselves.
 */
#include "engine/render/models/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/noise.h"

namespace duskline {
namespace {

constexpr float fullTurn = 2 * pi;
// A radius below this counts as lying on the axis; it also keeps the height of a flat shape from
// being 0 in a division.
constexpr float tiny = 1e-6f;

/// Corner indices around a cross-section, all the same where it shrinks to a point.
using Ring = std::vector<int>;

int AddCorner(Shape& shape, Vec3 position, int joint = 0) {
    shape.corners.push_back({position, 0, joint});
    return static_cast<int>(shape.corners.size()) - 1;
}

// Drops repeated neighbours, the last and first included, so callers can pass quads with a
// collapsed side. {4, 4, 9, 8} becomes the triangle {4, 9, 8}, and {4, 9, 9, 4} shrinks to two
// corners and is left out. The face must not be empty.
void AddFace(Shape& shape, std::vector<int> face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) shape.faces.push_back(std::move(face));
}

// Both rings need the same number of entries, in the same order round; a ring that is a single
// point repeats its index to match. All the faces wind the same way, which `Closed` depends on.
void Bridge(Shape& shape, const Ring& from, const Ring& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddFace(shape, {from[i], from[next], to[next], to[i]});
    }
}

// Twice the signed area of the triangle, above 0 when a, b, c run anticlockwise: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Adds up signed triangles from the origin, which gives twice the outline's area, negative when it
// runs clockwise. `Triangulate` and `Inset` both need the anticlockwise order.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// Cuts an anticlockwise outline into triangles by clipping ears.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto tip = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear is a convex corner whose triangle has no other remaining point inside it or on its
    // edge.
    const auto isEar = [&](const std::array<int, 3>& ear) {
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return std::ranges::count(ear, other) == 0 &&
                          std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t i = 0;
        while (i + 1 < left.size() && !isEar(tip(i))) ++i;
        // If no ear is found, as when all the points left lie on one line, `i` has stopped at the
        // last corner and that one is cut anyway. Each pass thus removes a point, and the loop
        // always ends.
        triangles.push_back(tip(i));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

/// Closes both ends of a run of bridged rings that share one outline.
void Cap(Shape& shape, const std::vector<Vec2>& outline, const Ring& first, const Ring& last) {
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // The two ends look opposite ways, so the first is wound backwards. This also makes both
        // caps agree with the faces from `Bridge`.
        AddFace(shape, {first[c], first[b], first[a]});
        AddFace(shape, {last[a], last[b], last[c]});
    }
}

void BlendByHeight(Shape& shape) {
    const auto [low, high] = std::ranges::minmax(shape.corners, {}, [](const auto& c) { return c.position.y; });
    const float height = std::max(high.position.y - low.position.y, tiny);
    for (Shape::Corner& corner : shape.corners) corner.blend = (corner.position.y - low.position.y) / height;
}

/// Finishes a closed shape whose faces agree with each other, but may all face inward.
Shape Closed(Shape shape) {
    float volume = 0;
    // For a closed shape this sum is six times its signed volume, wherever the origin lies. It is
    // negative when the faces look inward, and then every face is reversed.
    for (const auto& face : shape.faces) volume += Dot(shape.AreaNormal(face), shape.corners[face[0]].position);
    if (volume < 0) std::ranges::for_each(shape.faces, std::ranges::reverse);
    BlendByHeight(shape);
    return shape;
}

/// Sweeps a closed outline of (radius, y) about y, centred on +z.
Shape Revolved(std::vector<Vec2> outline, int sides, float arc) {
    MakeAnticlockwise(outline);
    const bool whole = arc >= 360;
    const float sweep = whole ? fullTurn : fullTurn * arc / 360;
    // A whole turn starts half a step round, so that flat sides rather than corners face the axes:
    // 4 sides put the slices at 45, 135, 225 and 315 degrees. A part turn of 180 runs from -90 to
    // 90.
    const float start = whole ? 0.5f * fullTurn / static_cast<float>(sides) : -0.5f * sweep;
    Shape shape;
    // A part turn needs one slice more than it has sides, since its last slice does not meet its
    // first.
    std::vector<Ring> slices(whole ? sides : sides + 1);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(sides);
        for (std::size_t k = 0; k < outline.size(); ++k) {
            const Vec2 p = outline[k];
            // A point on the axis stays put as the outline turns, so all slices use the first
            // one's corner. Quads that touch it become triangles, and edges along the axis give no
            // face at all.
            const bool shared = i > 0 && p.x < tiny;
            slices[i].push_back(shared ? slices[0][k]
                                       : AddCorner(shape, {p.x * std::sin(angle), p.y, p.x * std::cos(angle)}));
        }
    }
    for (int i = 0; i < sides; ++i) Bridge(shape, slices[i], slices[(i + 1) % slices.size()]);
    if (!whole) Cap(shape, outline, slices.front(), slices.back());
    return Closed(std::move(shape));
}

// Moves each edge of an anticlockwise outline inward by `distance`. Where the edges meet at a
// right angle the divisor is 1, and on a straight run it is 2, which offsets the doubled normal.
// The floor of 0.4 stops a very sharp corner from shooting far across the shape.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    const auto inward = [](Vec2 from, Vec2 to) { return Normalized(Vec2{from.y - to.y, to.x - from.x}); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vec2 a = inward(outline[(i + n - 1) % n], outline[i]);
        const Vec2 b = inward(outline[i], outline[(i + 1) % n]);
        inset.push_back(outline[i] + (a + b) * (distance / std::max(1 + Dot(a, b), 0.4f)));
    }
    return inset;
}

// Stacks four rings of eight entries. The outer rings repeat each corner, so they bridge to the
// middle ones, where each upright edge is split in two. With half sides of 1 and a bevel of 0.1, a
// split edge has corners at (1, 0.9) and (0.9, 1) in x and z.
Shape BevelledBox(Vec3 half, float bevel) {
    const float x = half.x - bevel, z = half.z - bevel;
    Shape shape;
    const auto ring = [&](float y, float out) {
        Ring result;
        for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            Vec3 first{side.x * (x + out), y, side.y * z}, second{side.x * x, y, side.y * (z + out)};
            // Swapping at every second corner keeps the ring running one way round; otherwise its
            // edges would cross.
            if (side.x != side.y) std::swap(first, second);
            result.push_back(AddCorner(shape, first));
            result.push_back(out > 0 ? AddCorner(shape, second) : result.back());
        }
        return result;
    };
    const std::array rings{ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel), ring(half.y, 0)};
    for (int i = 0; i < 3; ++i) Bridge(shape, rings[i], rings[i + 1]);
    AddFace(shape, {rings[0].rbegin(), rings[0].rend()});
    AddFace(shape, rings[3]);
    return Closed(std::move(shape));
}

Shape PlainBox(Vec3 half) {
    Shape shape;
    // The bits of the index choose the side in x, y and z, so corner 5 is at +x, -y, +z. The faces
    // below rely on this numbering.
    for (int i = 0; i < 8; ++i) {
        AddCorner(shape,
                  {(i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y, (i & 4) != 0 ? half.z : -half.z});
    }
    shape.faces = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    return Closed(std::move(shape));
}

}  // namespace

// Small counts are kept so that a square or hexagonal part does not lose its form. A count of 10
// becomes 5 at `Coarse` and 4 at `Far`; 16 becomes 8 and 6.
int SidesAt(Detail detail, int sides) {
    switch (detail) {
        case Detail::Full: return sides;
        case Detail::Coarse: return sides < 7 ? sides : std::max(5, (sides + 1) / 2);
        case Detail::Far: return sides < 5 ? sides : std::max(4, (sides + 2) / 3);
    }
    return sides;
}

// Sums a fan of triangles from the first corner, so it also holds for faces with more than three
// corners.
Vec3 Shape::AreaNormal(const std::vector<int>& face) const {
    const Vec3 first = corners[face[0]].position;
    Vec3 sum{};
    for (std::size_t i = 2; i < face.size(); ++i) {
        sum += Cross(corners[face[i - 1]].position - first, corners[face[i]].position - first);
    }
    return sum;
}

// Needs at least one corner.
float Shape::Bottom() const {
    return std::ranges::min(corners, {}, [](const Corner& corner) { return corner.position.y; }).position.y;
}

Shape BoxShape(Vec3 size, float bevel, Vec2 taper, Vec2 shear) {
    // Staying under half the smallest side keeps the flat faces from vanishing or turning inside
    // out.
    bevel = std::min(bevel, 0.49f * std::min({size.x, size.y, size.z}));
    Shape shape = bevel > 0 ? BevelledBox(size * 0.5f, bevel) : PlainBox(size * 0.5f);
    // `height` is the corner's blend, which `Closed` has set to 0 at the bottom and 1 at the top,
    // so the base stays put while the top is scaled and then slid.
    for (auto& [position, height, joint] : shape.corners) {
        position.x = position.x * std::lerp(1.0f, taper.x, height) + shear.x * height;
        position.z = position.z * std::lerp(1.0f, taper.y, height) + shear.y * height;
    }
    return shape;
}

Shape SphereShape(Vec3 radii, int sides, bool dome) {
    // Bands from pole to pole follow the side count: 10 sides give 6 bands, or 3 for a dome.
    const int bands = dome ? std::max(2, (sides + 2) / 4) : std::max(3, (sides + 1) / 2 + 1);
    std::vector<Vec2> outline;
    for (int i = bands; i >= 0; --i) {
        const float fromTop = fullTurn * (dome ? 0.25f : 0.5f) * static_cast<float>(i) / static_cast<float>(bands);
        // Rounding can make the sine at the pole slightly negative, and a radius must not be.
        outline.push_back({std::max(std::sin(fromTop), 0.0f), std::cos(fromTop)});
    }
    Shape shape = LatheShape(outline, sides, 360);
    // The unit sphere is scaled only now, so the test for points on the axis does not depend on
    // its size.
    for (auto& [p, blend, joint] : shape.corners) p = {p.x * radii.x, p.y * radii.y, p.z * radii.z};
    return shape;
}

Shape CylinderShape(float radius, float height, float topRadius, float bevel, float hollow, int sides, float arc) {
    const float y = height / 2;
    // The last limit keeps the bevelled bottom edge outside the bore: radius 1 and hollow 0.5
    // allow at most 0.45, which leaves that edge at 0.55.
    bevel = std::min({bevel, 0.49f * height, 0.9f * radius * (1 - hollow)});
    std::vector<Vec2> outline{{radius * hollow, -y}, {radius - bevel, -y}};
    if (bevel > 0) outline.push_back({radius, bevel - y});
    // A top too narrow for the bevel gets a plain edge, and a top radius of 0 ends in a point.
    if (bevel > 0 && topRadius > bevel) outline.push_back({topRadius, y - bevel});
    if (topRadius > 0) outline.push_back({topRadius > bevel ? topRadius - bevel : topRadius, y});
    outline.push_back({topRadius * hollow, y});
    return Revolved(outline, sides, arc);
}

Shape TorusShape(float radius, float thickness, int sides, float arc) {
    constexpr int tubeSides = 6;
    std::vector<Vec2> outline;
    for (int i = 0; i < tubeSides; ++i) {
        const float angle = fullTurn * static_cast<float>(i) / tubeSides;
        outline.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
    }
    return Revolved(outline, sides, arc);
}

Shape LatheShape(std::vector<Vec2> outline, int sides, float arc) {
    // Adds a point on the axis at either end that lacks one; turned about y, the edge to it
    // becomes a flat cap.
    if (outline.front().x >= tiny) outline.insert(outline.begin(), {0, outline.front().y});
    if (outline.back().x >= tiny) outline.push_back({0, outline.back().y});
    return Revolved(std::move(outline), sides, arc);
}

Shape LimbShape(const std::vector<LimbPoint>& points, int sides, float squash, bool roundEnds) {
    Shape shape;
    std::vector<Ring> rings;
    const int last = static_cast<int>(points.size()) - 1;
    // Any direction will do to start with, unless it is nearly along the limb, where too little
    // would be left once the part along it is taken away.
    Vec3 front = std::abs(Normalized(points[1].position - points[0].position).z) > 0.8f ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    for (int joint = 0; joint <= last; ++joint) {
        const Vec3 centre = points[joint].position;
        const float radius = points[joint].radius;
        const Vec3 along = Normalized(Normalized(points[std::min(joint + 1, last)].position - centre) +
                                      Normalized(centre - points[std::max(joint - 1, 0)].position));
        // Carries the last ring's front on and squares it to the new direction, so the rings do
        // not twist against each other along a bent limb.
        front = Normalized(front - along * Dot(front, along));
        // Both numbers are in radii: with a radius of 2, a round tip at 0.85 lies 1.7 beyond the
        // end point. A width of 0 makes the ring a single shared corner, which closes the end.
        const auto addRing = [&](float ahead, float width) {
            Ring& ring = rings.emplace_back();
            for (int i = 0; i < sides; ++i) {
                const float angle = fullTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
                const Vec3 out = front * (squash * std::cos(angle)) + Cross(along, front) * std::sin(angle);
                const Vec3 position = centre + (along * ahead + out * width) * radius;
                ring.push_back(width == 0 && i > 0 ? ring[0] : AddCorner(shape, position, joint));
            }
        };
        // Rings must be added in order along the limb, as each is bridged to the one before:
        // closing rings come first at the start and last at the end.
        if (joint == 0) addRing(roundEnds ? -0.85f : 0, 0);
        if (joint == 0 && roundEnds) addRing(-0.58f, 0.7f);
        addRing(0, 1);
        if (joint == last && roundEnds) addRing(0.58f, 0.7f);
        if (joint == last) addRing(roundEnds ? 0.85f : 0, 0);
    }
    for (std::size_t i = 1; i < rings.size(); ++i) Bridge(shape, rings[i - 1], rings[i]);
    return Closed(std::move(shape));
}

Shape ExtrudedShape(std::vector<Vec2> outline, float depth, float bevel) {
    MakeAnticlockwise(outline);
    bevel = std::min(bevel, 0.49f * depth);
    const std::vector<Vec2> face = Inset(outline, bevel);
    Shape shape;
    std::vector<Ring> rings;
    const auto addRing = [&](const std::vector<Vec2>& points, float z) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : points) ring.push_back(AddCorner(shape, {point.x, point.y, z}));
        if (rings.size() > 1) Bridge(shape, rings[rings.size() - 2], ring);
    };
    // A depth of 1 with a bevel of 0.1 puts rings at -0.5, -0.4, 0.4 and 0.5, the outer two inset.
    addRing(face, -depth / 2);
    if (bevel > 0) {
        addRing(outline, bevel - depth / 2);
        addRing(outline, depth / 2 - bevel);
    }
    addRing(face, depth / 2);
    // The triangles are cut from the full outline but applied to the inset rings, which works
    // because `Inset` keeps the number and order of the points.
    Cap(shape, outline, rings.front(), rings.back());
    return Closed(std::move(shape));
}

Shape QuadShape(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    return {{{{-x, -y, 0}, 0}, {{-x, y, 0}, 1}, {{x, y, 0}, 1}, {{x, -y, 0}, 0}}, {{0, 1, 2, 3}}};
}

Shape TerrainShape(Vec2 size, int cellsX, int cellsZ, float patchSize, float hills) {
    Shape shape;
    Ring previous;
    for (int row = 0; row <= cellsZ; ++row) {
        Ring ring;
        for (int column = 0; column <= cellsX; ++column) {
            const float x = size.x * (static_cast<float>(column) / static_cast<float>(cellsX) - 0.5f);
            const float z = size.y * (static_cast<float>(row) / static_cast<float>(cellsZ) - 0.5f);
            // The shift of 40 samples another stretch of the noise, so hills and colour do not
            // follow each other.
            ring.push_back(AddCorner(shape, {x, hills * SmoothNoise(x / patchSize + 40, z / patchSize), z}));
            shape.corners.back().blend =
                std::clamp(2.2f * SmoothNoise(x / patchSize, z / patchSize) - 0.7f, 0.0f, 1.0f);
        }
        for (int i = 0; row > 0 && i < cellsX; ++i) {
            // Four corners on a hill need not lie in one plane, so each cell is split into two
            // triangles, wound to face up.
            AddFace(shape, {previous[i], ring[i], ring[i + 1]});
            AddFace(shape, {previous[i], ring[i + 1], previous[i + 1]});
        }
        previous = std::move(ring);
    }
    return shape;
}

}  // namespace duskline
