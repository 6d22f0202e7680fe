#include "engine/render/baking/face_splitter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/render/graphics.h"
#include "engine/render/models/model.h"

namespace duskline {
namespace {

/// Metres on a side of the cells that the shapes are sorted into.
constexpr float cell = 2;
/// A face is split only where it is at least this large, in square metres: thin strips, such as a container's ribs,
/// would only be cut into more strips.
constexpr float smallestArea = 0.3f;
/// What rises less than this above ground that it rests on, such as litter, a pallet or paving, does not hide it.
constexpr float rise = 0.3f;
/// A shape thinner than this across a face, such as the floor at the foot of a wall, shades it evenly along its edge,
/// which the corners already show.
constexpr float sheet = 0.05f;
/// How nearly a face must look up to be split.
constexpr float upright = 0.7f;
/// How low ground is for its breadth.
constexpr float flattest = 0.25f;
/// The longest edge, in metres, of the largest face of ground that is split.
constexpr float coarsest = 2.5f;
/// Splits that one split makes necessary, one inside another, at most.
constexpr int deepest = 16;

/// A corner's place, exactly as its floats are: the corners of neighbouring triangles are the same numbers.
using Place = std::array<std::uint32_t, 3>;

Place PlaceOf(Vec3 position) {
    // Adding nought makes -0 into 0, the same place.
    return {std::bit_cast<std::uint32_t>(position.x + 0.0f), std::bit_cast<std::uint32_t>(position.y + 0.0f),
            std::bit_cast<std::uint32_t>(position.z + 0.0f)};
}

Vec3 PositionOf(const Place& place) {
    return {std::bit_cast<float>(place[0]), std::bit_cast<float>(place[1]), std::bit_cast<float>(place[2])};
}

/// An edge, by the places of its ends in order, whichever way a triangle runs along it.
struct Edge {
    Place low;
    Place high;

    bool operator==(const Edge&) const = default;
    auto operator<=>(const Edge&) const = default;
};

Edge EdgeOf(Vec3 a, Vec3 b) {
    const Place p = PlaceOf(a), q = PlaceOf(b);
    return p < q ? Edge{p, q} : Edge{q, p};
}

struct EdgeHash {
    std::size_t operator()(const Edge& edge) const {
        std::uint64_t hash = 0xcbf29ce484222325U;
        for (const Place& place : {edge.low, edge.high}) {
            for (const std::uint32_t word : place) hash = (hash ^ word) * 0x100000001b3U;
        }
        return hash;
    }
};

/// The triangles along an edge: two where a surface runs on, more where faces meet at it.
struct Sharers {
    std::array<std::uint32_t, 6> triangles{};
    std::uint32_t count = 0;

    void Add(std::uint32_t triangle) {
        if (count < triangles.size()) triangles[count++] = triangle;
    }
    void Replace(std::uint32_t old, std::uint32_t now) {
        for (std::uint32_t i = 0; i < count; ++i) {
            if (triangles[i] == old) triangles[i] = now;
        }
    }
};

/// The vertex halfway along two, as though drawn between them.
MeshVertex Halfway(const MeshVertex& a, const MeshVertex& b, Vec3 position) {
    MeshVertex middle = a;
    middle.position = position;
    // A face's own direction is kept as it is: the baked light is found by it.
    if (a.normal.bytes != b.normal.bytes) middle.normal = PackedDirection(a.normal.Unpacked() + b.normal.Unpacked());
    if (a.hull.bytes != b.hull.bytes) middle.hull = PackedDirection(a.hull.Unpacked() + b.hull.Unpacked());
    for (int i = 0; i < 3; ++i) middle.color[i] = static_cast<std::uint8_t>((a.color[i] + b.color[i] + 1) / 2);
    middle.glow = static_cast<std::uint8_t>((a.glow + b.glow + 1) / 2);
    middle.shine = static_cast<std::uint8_t>((a.shine + b.shine + 1) / 2);
    return middle;
}

/// Splits triangles in two across their longest edge, and with them every triangle that shares that edge, so that
/// none is left with a corner in the middle of another's side.
class Splitting {
public:
    explicit Splitting(Mesh& mesh) : mesh(mesh) {}

    Vec3 At(std::uint32_t triangle, int corner) const { return mesh.vertices[Index(triangle, corner)].position; }
    std::uint32_t Index(std::uint32_t triangle, int corner) const { return mesh.indices[3 * triangle + corner]; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(mesh.indices.size() / 3); }

    /// Which corner starts the longest edge; ties go by the edges' places, so that every triangle along an edge
    /// agrees on it.
    int Longest(std::uint32_t triangle) const {
        int best = 0;
        float bestLength = -1;
        Edge bestEdge{};
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = At(triangle, k), b = At(triangle, (k + 1) % 3);
            const float length = Dot(b - a, b - a);
            const Edge edge = EdgeOf(a, b);
            if (length > bestLength || (length == bestLength && edge > bestEdge)) {
                best = k, bestLength = length, bestEdge = edge;
            }
        }
        return best;
    }
    float LongestLength(std::uint32_t triangle) const {
        const int k = Longest(triangle);
        return Length(At(triangle, (k + 1) % 3) - At(triangle, k));
    }

    void Track(std::uint32_t triangle) {
        for (int k = 0; k < 3; ++k) edges[EdgeOf(At(triangle, k), At(triangle, (k + 1) % 3))].Add(triangle);
    }

    bool Has(std::uint32_t triangle, const Edge& edge) const {
        for (int k = 0; k < 3; ++k) {
            if (EdgeOf(At(triangle, k), At(triangle, (k + 1) % 3)) == edge) return true;
        }
        return false;
    }

    /// Splits the triangle across its longest edge; it keeps one half, and the other is added at the end. Whether it
    /// was split.
    bool Split(std::uint32_t triangle, int depth = 0) {
        ++calls;
        const int k = Longest(triangle);
        const Vec3 a = At(triangle, k), b = At(triangle, (k + 1) % 3);
        const Edge edge = EdgeOf(a, b);
        // Each triangle along the edge is first split until it is its longest, and so its neighbour's too. One that
        // is being split further up already is left as it is, as is any beyond the deepest.
        splitting.push_back(triangle);
        for (int tries = 0; tries < 8 && depth < deepest && calls < 64 * Count(); ++tries) {
            const auto along = edges.find(edge);
            if (along == edges.end()) break;
            const Sharers sharers = along->second;
            bool split = false;
            for (std::uint32_t i = 0; i < sharers.count; ++i) {
                const std::uint32_t other = sharers.triangles[i];
                const int j = Longest(other);
                if (EdgeOf(At(other, j), At(other, (j + 1) % 3)) == edge || !Has(other, edge)) continue;
                if (std::ranges::find(splitting, other) != splitting.end()) continue;
                split = Split(other, depth + 1);
                break;
            }
            if (!split) break;
        }
        splitting.pop_back();
        // Halfway from the lower end, so that every triangle along the edge finds the very same place.
        const Vec3 low = PositionOf(edge.low), high = PositionOf(edge.high);
        const Vec3 middle = low + (high - low) * 0.5f;
        const auto along = edges.find(edge);
        if (along == edges.end() || !Has(triangle, edge)) return false;
        const Sharers sharers = along->second;
        edges.erase(along);
        bool halved = false;
        for (std::uint32_t i = 0; i < sharers.count; ++i) {
            halved = Halve(sharers.triangles[i], edge, middle) || halved;
        }
        return halved;
    }

private:
    bool Halve(std::uint32_t triangle, const Edge& edge, Vec3 middle) {
        int k = 0;
        while (k < 3 && EdgeOf(At(triangle, k), At(triangle, (k + 1) % 3)) != edge) ++k;
        if (k == 3) return false;
        const std::uint32_t a = Index(triangle, k), b = Index(triangle, (k + 1) % 3), c = Index(triangle, (k + 2) % 3);
        const auto key = std::minmax(a, b);
        const auto [found, isNew] =
            halfways.try_emplace((std::uint64_t{key.first} << 32) | key.second, static_cast<std::uint32_t>(0));
        if (isNew) {
            found->second = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back(Halfway(mesh.vertices[a], mesh.vertices[b], middle));
        }
        const std::uint32_t m = found->second;
        const std::uint32_t added = Count();
        // The triangle keeps the half from `a`; the half from `b` is new, and takes over the edge from `b` to `c`.
        mesh.indices[3 * triangle + (k + 1) % 3] = m;
        for (const std::uint32_t index : {m, b, c}) mesh.indices.push_back(index);
        if (!mesh.pieces.empty()) mesh.pieces.push_back(mesh.pieces[triangle]);
        const Vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
        if (const auto across = edges.find(EdgeOf(pb, pc)); across != edges.end())
            across->second.Replace(triangle, added);
        edges[EdgeOf(pa, middle)].Add(triangle);
        edges[EdgeOf(middle, pb)].Add(added);
        Sharers& inside = edges[EdgeOf(middle, pc)];
        inside.Add(triangle);
        inside.Add(added);
        return true;
    }

    Mesh& mesh;
    std::uint32_t calls = 0;
    /// The triangles whose splits wait on the one in hand.
    std::vector<std::uint32_t> splitting;
    std::unordered_map<Edge, Sharers, EdgeHash> edges;
    /// The vertex made halfway between two, so that the triangles of one face share it.
    std::unordered_map<std::uint64_t, std::uint32_t> halfways;
};

}  // namespace

FaceSplitter::FaceSplitter(std::span<const MeshDraw> draws, Grain grain) : grain(grain) {
    Bounds all;
    for (const MeshDraw& draw : draws) {
        if (!draw.castsShadow || draw.model == nullptr) continue;
        const Mesh& mesh = draw.model->GetMesh(Detail::Coarse);
        std::vector<Bounds> pieces(mesh.pieceCount);
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            pieces[mesh.PieceOf(i / 3)].Include(Vec3(draw.matrix * Vec4(mesh.vertices[mesh.indices[i]].position, 1)));
        }
        for (const Bounds& piece : pieces) {
            if (piece.IsEmpty()) continue;
            shapes.push_back({piece});
            all.Include(piece);
        }
    }
    if (shapes.empty()) return;
    origin = {all.min.x, all.min.z};
    columns = static_cast<int>((all.max.x - all.min.x) / cell) + 1;
    rows = static_cast<int>((all.max.z - all.min.z) / cell) + 1;
    cells.resize(static_cast<std::size_t>(columns) * rows);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Bounds& box = shapes[i].bounds;
        const int x0 = static_cast<int>((box.min.x - origin.x) / cell),
                  x1 = static_cast<int>((box.max.x - origin.x) / cell);
        const int z0 = static_cast<int>((box.min.z - origin.y) / cell),
                  z1 = static_cast<int>((box.max.z - origin.y) / cell);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x)
                cells[static_cast<std::size_t>(z) * columns + x].push_back(static_cast<std::uint32_t>(i));
        }
    }
}

template <class Visit>
void FaceSplitter::ForShapesNear(const Bounds& near, const Visit& visit) const {
    if (cells.empty()) return;
    const int x0 = std::max(0, static_cast<int>(std::floor((near.min.x - origin.x) / cell)));
    const int x1 = std::min(columns - 1, static_cast<int>(std::floor((near.max.x - origin.x) / cell)));
    const int z0 = std::max(0, static_cast<int>(std::floor((near.min.z - origin.y) / cell)));
    const int z1 = std::min(rows - 1, static_cast<int>(std::floor((near.max.z - origin.y) / cell)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            for (const std::uint32_t i : cells[static_cast<std::size_t>(z) * columns + x]) {
                const Bounds& box = shapes[i].bounds;
                bool apart = false;
                for (int k = 0; k < 3; ++k) apart = apart || box.min[k] > near.max[k] || box.max[k] < near.min[k];
                if (!apart && visit(box)) return;
            }
        }
    }
}

bool FaceSplitter::Shaded(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, float margin) const {
    Bounds near;
    for (const Vec3& corner : {a, b, c}) near.Include(corner);
    const Vec3 middle = (a + b + c) / 3.0f;
    const auto inFootprint = [](const Bounds& box, Vec3 point) {
        return point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z && point.z <= box.max.z;
    };
    // What lies under a shape that rests on it, or under paving laid over it, is not seen: splitting it is waste.
    bool hidden = false;
    const Bounds under{near.min - Vec3(0, sheet, 0), near.max + Vec3(0, sheet, 0)};
    ForShapesNear(under, [&](const Bounds& box) {
        const float top = std::max({a.y, b.y, c.y});
        const float bottom = box.min.y - top;
        if (bottom < -sheet || bottom > sheet) return false;
        const bool paving = bottom > 0.005f && box.Size().y < sheet && inFootprint(box, middle);
        const bool resting =
            box.max.y > top + rise && inFootprint(box, a) && inFootprint(box, b) && inFootprint(box, c);
        hidden = paving || resting;
        return hidden;
    });
    if (hidden) return false;

    near.min -= Vec3(margin);
    near.max += Vec3(margin);
    bool shaded = false;
    ForShapesNear(near, [&](const Bounds& box) {
        const Vec3 size = box.Size();
        if (std::max(size.x, size.z) > grain.broadest) return false;
        for (int k = 0; k < 3; ++k) {
            if (size[k] < sheet && std::abs(normal[k]) < 0.3f) return false;
        }
        // How far the box reaches in front of the triangle's plane.
        const float reach =
            Dot(normal, box.Centre() - a) +
            0.5f * (std::abs(normal.x) * size.x + std::abs(normal.y) * size.y + std::abs(normal.z) * size.z);
        shaded = reach > grain.rise;
        return shaded;
    });
    return shaded;
}

FaceSplitter FaceSplitter::ForDrawing(std::span<const MeshDraw> draws) {
    return FaceSplitter(draws, Use<Graphics>().preset == RenderPreset::Low ? coarse : fine);
}

void FaceSplitter::Append(Mesh& mesh, const MeshDraw& draw, Detail detail) const {
    const Mesh& model = draw.model->GetMesh(detail);
    const std::size_t first = mesh.indices.size() / 3;
    const std::uint32_t firstPiece = mesh.pieceCount;
    mesh.Append(model, draw.matrix);
    // What casts no shadow, such as the ground of the far skyline, stands apart from the fight.
    if (!draw.castsShadow) return;
    // Most pieces, such as props, have no face large enough to be split however they are placed: they are passed by
    // as they load, without a look at each of their triangles in the world. No edge grows by more than the matrix's
    // norm.
    auto [known, isNew] = longestEdges.try_emplace(&model);
    std::vector<float>& longest = known->second;
    if (isNew) {
        longest.resize(model.pieceCount);
        for (std::size_t i = 0; i + 2 < model.indices.size(); i += 3) {
            float& piece = longest[model.PieceOf(i / 3)];
            for (int k = 0; k < 3; ++k) {
                const Vec3 edge = model.vertices[model.indices[i + (k + 1) % 3]].position -
                                  model.vertices[model.indices[i + k]].position;
                piece = std::max(piece, Dot(edge, edge));
            }
        }
    }
    const Mat3 turn(draw.matrix);
    const float stretch = Dot(turn[0], turn[0]) + Dot(turn[1], turn[1]) + Dot(turn[2], turn[2]);
    const float smallest = std::max(coarsest, grain.finest);
    std::vector<char> large(longest.size());
    bool any = false;
    for (std::size_t i = 0; i < longest.size(); ++i)
        any = (large[i] = longest[i] * stretch >= smallest * smallest) || any;
    if (any) SplitPieces(mesh, first, firstPiece, large);
}

void FaceSplitter::Split(Mesh& mesh, std::size_t firstTriangle) const {
    std::uint32_t firstPiece = mesh.pieceCount;
    for (std::size_t t = firstTriangle; t < mesh.indices.size() / 3; ++t)
        firstPiece = std::min(firstPiece, mesh.PieceOf(t));
    SplitPieces(mesh, firstTriangle, firstPiece, {});
}

void FaceSplitter::SplitPieces(Mesh& mesh, std::size_t firstTriangle, std::uint32_t first,
                               std::span<const char> large) const {
    Splitting splitting(mesh);
    const auto wants = [&](std::uint32_t triangle) {
        const float longest = splitting.LongestLength(triangle);
        if (longest <= grain.finest) return false;
        const Vec3 a = splitting.At(triangle, 0), b = splitting.At(triangle, 1), c = splitting.At(triangle, 2);
        // Smaller ones are split when the last split is near, by the finest sizes whatever the grain, so that no
        // grain splits a strip that a finer one keeps whole.
        if (0.5f * Length(Cross(b - a, c - a)) < smallestArea * (longest > 2 * fine.finest ? 1.0f : 0.5f)) return false;
        // Only ground and what faces up like it: the shade at the foot of a wall is the same all along it, which its
        // corners show, and splitting walls around everything that juts from them would cost far more triangles.
        Vec3 up = Normalized(Cross(b - a, c - a));
        if (Dot(up, mesh.vertices[mesh.indices[3 * triangle]].normal.Unpacked()) < 0) up = -up;
        if (up.y < upright) return false;
        return Shaded(a, b, c, up, std::clamp(0.35f * longest, 0.4f, grain.within));
    };
    // Only ground is split: shapes that are low for their breadth, as paving, floors and platforms. The tops of
    // crates and containers are small, or stand above the eye, and the shade across them is the shadow map's to draw.
    const auto end = splitting.Count();
    // Ground that is already paved in small slabs or tiles shows the shade at their corners: only coarse ground,
    // whose largest faces are wider than `coarsest`, is split.
    // A merged mesh numbers its pieces on from those appended before: these are the draw's own, from `first` on.
    const auto own = [&](std::uint32_t triangle) { return mesh.PieceOf(triangle) - first; };
    std::vector<Bounds> extents(mesh.pieceCount - first);
    std::vector<float> widest(mesh.pieceCount - first);
    for (auto t = static_cast<std::uint32_t>(firstTriangle); t < end; ++t) {
        if (!large.empty() && !large[own(t)]) continue;
        float longest = 0;
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = splitting.At(t, k), b = splitting.At(t, (k + 1) % 3);
            extents[own(t)].Include(a);
            longest = std::max(longest, Dot(b - a, b - a));
        }
        widest[own(t)] = std::max(widest[own(t)], longest);
    }
    // Nor is ground whose faces are all too small to be split.
    const float smallest = std::max(coarsest, grain.finest);
    std::vector<char> pieces(mesh.pieceCount - first);
    bool any = false;
    for (auto t = static_cast<std::uint32_t>(firstTriangle); t < end; ++t) {
        const std::uint32_t piece = own(t);
        if (pieces[piece] || widest[piece] < smallest * smallest) continue;
        const Vec3 size = extents[piece].Size();
        if (size.y > flattest * std::min(size.x, size.z) || !wants(t)) continue;
        pieces[piece] = true;
        any = true;
    }
    if (!any) return;
    for (auto t = static_cast<std::uint32_t>(firstTriangle); t < end; ++t) {
        if (pieces[own(t)]) splitting.Track(t);
    }
    // However the shapes lie, a face is split into a bounded number of triangles.
    const std::size_t most = 16 * (end - firstTriangle) + 4096;
    for (auto t = static_cast<std::uint32_t>(firstTriangle); t < splitting.Count() && splitting.Count() < most; ++t) {
        if (!pieces[own(t)]) continue;
        for (int guard = 0; guard < 64 && wants(t) && splitting.Split(t); ++guard) {
        }
    }
}

}  // namespace duskline
