#include "engine/render/baking/light_baker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <thread>
#include <unordered_map>

namespace duskline {
namespace {

constexpr int skyRays = 32;
constexpr std::uint32_t leafTriangles = 4;
/// How far the sun's rays look for something in their way, in metres.
constexpr float sunReach = 250;
/// The sun's disc, as the angle from its middle to the rays around it, in radians.
constexpr float sunSpread = 0.025f;
/// Rays leave a surface this far out, so that they do not strike it.
constexpr float lift = 0.03f;
/// How far a point looks for the shape that it may be inside, and the sky that such a point gets: so little that the
/// foot of a wall on its sunny side is darkened as by a contact shadow, not lit up on its shaded side.
constexpr float buriedReach = 12;
constexpr float buriedSky = 0.25f;
/// The bake shares the machine with the rest of the build.
constexpr std::size_t mostThreads = 4;

/// Directions over the half sphere around +z, denser towards its pole as the light they bring is stronger.
const std::array<Vec3, skyRays>& SkyDirections() {
    static const auto directions = [] {
        std::array<Vec3, skyRays> made{};
        for (int i = 0; i < skyRays; ++i) {
            const float radius = std::sqrt((static_cast<float>(i) + 0.5f) / skyRays);
            const float turn = 2.3999632f * static_cast<float>(i);
            made[i] = {radius * std::cos(turn), radius * std::sin(turn), std::sqrt(1 - radius * radius)};
        }
        return made;
    }();
    return directions;
}

/// Two directions across `normal`, which is of unit length.
std::pair<Vec3, Vec3> Across(Vec3 normal) {
    const Vec3 u = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? axis::up : axis::right));
    return {u, Cross(normal, u)};
}

/// Where the ray enters the box, or a great distance when it misses it within `length`.
float Entry(const Bounds& box, Vec3 from, Vec3 inverse, float length) {
    float near = 0, far = length;
    for (int i = 0; i < 3; ++i) {
        float a = (box.min[i] - from[i]) * inverse[i], b = (box.max[i] - from[i]) * inverse[i];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
        if (near > far) return std::numeric_limits<float>::max();
    }
    return near;
}

/// Calls `work` for every index below `count`, on a few threads at once.
template <class Work>
void ForEach(std::size_t count, const Work& work) {
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, mostThreads);
    std::vector<std::jthread> running;
    for (std::size_t t = 0; t < threads; ++t) {
        running.emplace_back([&, t] {
            for (std::size_t i = t; i < count; i += threads) work(i);
        });
    }
}

}  // namespace

LightBaker::LightBaker(const Mesh& occluders, Vec3 sun) : toSun(Normalized(sun)) {
    std::vector<Vec3> centres;
    for (std::size_t i = 0; i + 2 < occluders.indices.size(); i += 3) {
        const MeshVertex& first = occluders.vertices[occluders.indices[i]];
        const Vec3 a = first.position;
        Vec3 b = occluders.vertices[occluders.indices[i + 1]].position;
        Vec3 c = occluders.vertices[occluders.indices[i + 2]].position;
        if (Length(Cross(b - a, c - a)) < 1e-10f) continue;
        // Turned so that the edges' cross product points out of the shape, the way its vertices face.
        if (Dot(Cross(b - a, c - a), first.normal.Unpacked()) < 0) std::swap(b, c);
        triangles.push_back({a, b - a, c - a});
        centres.push_back((a + b + c) / 3.0f);
    }
    nodes.reserve(2 * triangles.size() / leafTriangles + 1);
    nodes.emplace_back();
    if (!triangles.empty()) nodes[0] = nodes[Build(0, static_cast<std::uint32_t>(triangles.size()), centres)];
}

std::uint32_t LightBaker::Build(std::uint32_t first, std::uint32_t count, std::vector<Vec3>& centres) {
    Node node{.first = first, .count = count};
    Bounds middles;
    for (std::uint32_t i = first; i < first + count; ++i) {
        const Triangle& t = triangles[i];
        for (const Vec3& corner : {t.corner, t.corner + t.edgeA, t.corner + t.edgeB}) node.bounds.Include(corner);
        middles.Include(centres[i]);
    }
    const auto place = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back(node);
    if (count <= leafTriangles) return place;

    // The split that leaves the least surface times triangles on either side, among a few places on each axis.
    constexpr int bins = 12;
    const auto area = [](const Bounds& box) {
        const Vec3 size = box.Size();
        return box.IsEmpty() ? 0.0f : size.x * size.y + size.y * size.z + size.z * size.x;
    };
    int bestAxis = -1;
    float bestCost = std::numeric_limits<float>::max(), bestPlane = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = middles.min[axis], width = middles.max[axis] - low;
        if (width <= 1e-6f) continue;
        std::array<Bounds, bins> boxes;
        std::array<std::uint32_t, bins> counts{};
        for (std::uint32_t i = first; i < first + count; ++i) {
            const int bin = std::min(bins - 1, static_cast<int>((centres[i][axis] - low) / width * bins));
            const Triangle& t = triangles[i];
            for (const Vec3& corner : {t.corner, t.corner + t.edgeA, t.corner + t.edgeB}) boxes[bin].Include(corner);
            ++counts[bin];
        }
        for (int split = 1; split < bins; ++split) {
            Bounds left, right;
            std::uint32_t leftCount = 0, rightCount = 0;
            for (int b = 0; b < split; ++b) left.Include(boxes[b]), leftCount += counts[b];
            for (int b = split; b < bins; ++b) right.Include(boxes[b]), rightCount += counts[b];
            if (leftCount == 0 || rightCount == 0) continue;
            const float cost =
                area(left) * static_cast<float>(leftCount) + area(right) * static_cast<float>(rightCount);
            if (cost < bestCost) bestCost = cost, bestAxis = axis, bestPlane = low + width * split / bins;
        }
    }
    std::uint32_t half = count / 2;
    if (bestAxis < 0) {
        // All their middles are in one place: any halves will do.
    } else {
        const auto middle =
            std::stable_partition(triangles.begin() + first, triangles.begin() + first + count, [&](const Triangle& t) {
                return ((t.corner + t.corner + t.edgeA + t.corner + t.edgeB) / 3.0f)[bestAxis] < bestPlane;
            });
        half = static_cast<std::uint32_t>(middle - (triangles.begin() + first));
        for (std::uint32_t i = first; i < first + count; ++i) {
            const Triangle& t = triangles[i];
            centres[i] = (t.corner + t.corner + t.edgeA + t.corner + t.edgeB) / 3.0f;
        }
        if (half == 0 || half == count) half = count / 2;
    }

    // Children sit side by side, so that a node needs only the place of the first.
    const auto children = static_cast<std::uint32_t>(nodes.size());
    nodes.emplace_back();
    nodes.emplace_back();
    nodes[children] = nodes[Build(first, half, centres)];
    nodes[children + 1] = nodes[Build(first + half, count - half, centres)];
    nodes[place] = {.bounds = node.bounds, .first = children, .count = 0};
    return place;
}

template <LightBaker::Hit hit>
float LightBaker::Trace(Vec3 from, Vec3 direction, float length) const {
    if (triangles.empty()) return length;
    bool fromBehind = false;
    const Vec3 inverse(1 / direction.x, 1 / direction.y, 1 / direction.z);
    std::array<std::uint32_t, 256> stack{};
    int depth = 0;
    if (Entry(nodes[0].bounds, from, inverse, length) < length) stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes[stack[--depth]];
        if (node.count == 0) {
            // The nearer child is looked into first, so that a hit there rules out more of the farther.
            const float a = Entry(nodes[node.first].bounds, from, inverse, length);
            const float b = Entry(nodes[node.first + 1].bounds, from, inverse, length);
            const std::uint32_t near = a <= b ? node.first : node.first + 1, far = a <= b ? node.first + 1 : node.first;
            if (std::max(a, b) < length) stack[depth++] = far;
            if (std::min(a, b) < length) stack[depth++] = near;
            continue;
        }
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
            const Triangle& t = triangles[i];
            const Vec3 p = Cross(direction, t.edgeB);
            const float determinant = Dot(t.edgeA, p);
            // Only a face that the ray meets from outside stops it: one that starts within a shape, as where two
            // shapes overlap, leaves it as though it had started on its surface.
            if (hit != Hit::NearestFace ? determinant < 1e-12f : std::abs(determinant) < 1e-12f) continue;
            const float inverted = 1 / determinant;
            const Vec3 s = from - t.corner;
            const float u = Dot(s, p) * inverted;
            if (u < 0 || u > 1) continue;
            const Vec3 q = Cross(s, t.edgeA);
            const float v = Dot(direction, q) * inverted;
            if (v < 0 || u + v > 1) continue;
            const float distance = Dot(t.edgeB, q) * inverted;
            if (distance > 0 && distance < length) {
                length = distance;
                fromBehind = determinant < 0;
                if constexpr (hit == Hit::AnyFront) return length;
            }
        }
    }
    return fromBehind ? -length : length;
}

bool LightBaker::Buried(Vec3 from) const {
    int inside = 0;
    for (const Vec3& direction : {axis::right, -axis::right, axis::up, -axis::up, axis::forward, -axis::forward}) {
        if (Trace<Hit::NearestFace>(from, direction + Vec3(0.01f, 0.02f, 0.03f), buriedReach) < 0) ++inside;
    }
    return inside >= 4;
}

float LightBaker::Sky(Vec3 from, Vec3 normal) const {
    const auto [u, v] = Across(normal);
    float hidden = 0;
    for (const Vec3& d : SkyDirections()) {
        const float distance = Trace<Hit::NearestFront>(from, u * d.x + v * d.y + normal * d.z, reach);
        hidden += 1 - distance / reach;
    }
    return 1 - hidden / skyRays;
}

float LightBaker::Sun(Vec3 from) const {
    const auto [u, v] = Across(toSun);
    float open = 0;
    for (const Vec3& lean : {Vec3{}, u, -u, v, -v}) {
        if (Trace<Hit::AnyFront>(from, Normalized(toSun + lean * sunSpread), sunReach) >= sunReach) ++open;
    }
    return open / 5;
}

BakedSample LightBaker::AtSurface(Vec3 position, Vec3 normal) const {
    normal = Normalized(normal);
    const Vec3 from = position + normal * lift;
    // A surface within another shape, such as ground that runs on under a wall, would see through that shape to
    // the other side: it is in the shape's shade.
    if (Buried(from)) return {buriedSky, 0};
    // A face turned from the sun gets none of it whatever stands in the way.
    return {Sky(from, normal), Dot(normal, toSun) > 0 ? Sun(from) : 1};
}

BakedSample LightBaker::InAir(Vec3 position) const {
    return {Sky(position, axis::up), Sun(position)};
}

std::vector<BakedSample> LightBaker::InAir(std::span<const Vec3> positions) const {
    std::vector<BakedSample> light(positions.size());
    ForEach(positions.size(), [&](std::size_t i) { light[i] = InAir(positions[i]); });
    return light;
}

std::vector<BakedSample> LightBaker::OfVertices(const Mesh& mesh) const {
    std::vector<Vec4> sums(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec4 sum;
        for (int k = 0; k < 3; ++k) sum += Vec4(mesh.vertices[mesh.indices[i + k]].position, 1);
        for (int k = 0; k < 3; ++k) sums[mesh.indices[i + k]] += sum;
    }
    // Full and coarse details share most of their vertices, and so does the light at them.
    struct Point {
        Vec3 position;
        Vec3 middle;
        Vec3 normal;
    };
    std::unordered_map<std::uint64_t, std::size_t> known;
    std::vector<Point> points;
    std::vector<std::size_t> pointOf;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& vertex = mesh.vertices[i];
        const Vec3 middle = sums[i].w > 0 ? Vec3(sums[i]) / sums[i].w : vertex.position;
        std::uint64_t key = 0xcbf29ce484222325U;
        for (const Vec3& at : {vertex.position, middle}) {
            for (int k = 0; k < 3; ++k) key = (key ^ std::bit_cast<std::uint32_t>(at[k])) * 0x100000001b3U;
        }
        key = (key ^ std::bit_cast<std::uint32_t>(vertex.normal.bytes)) * 0x100000001b3U;
        const auto [found, isNew] = known.try_emplace(key, points.size());
        if (isNew) points.push_back({vertex.position, middle, Normalized(vertex.normal.Unpacked())});
        pointOf.push_back(found->second);
    }
    std::vector<BakedSample> atPoints(points.size());
    std::vector<char> buriedPoints(points.size());
    ForEach(points.size(), [&](std::size_t i) {
        // A corner takes the light where it stands, so that faces side by side meet without a seam; one that lies
        // within another shape, such as a floor's under a wall, takes it from nearer the middle of its faces.
        const Point& point = points[i];
        for (const float inwards : {0.0f, 0.3f, 0.6f, 0.9f}) {
            const Vec3 at = Mix(point.position, point.middle, inwards);
            if (Buried(at + point.normal * lift)) continue;
            atPoints[i] = AtSurface(at, point.normal);
            return;
        }
        buriedPoints[i] = true;
        atPoints[i] = {buriedSky, 0};
    });
    std::vector<BakedSample> light;
    for (const std::size_t point : pointOf) light.push_back(atPoints[point]);
    // A face keeps the sun on every corner unless none of them sees it; but a corner inside another shape stays in
    // its shade, so that no light spreads from there to the far side of the shape.
    std::vector<float> sun;
    for (const BakedSample& each : light) sun.push_back(each.sun);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        float most = 0;
        for (int k = 0; k < 3; ++k) most = std::max(most, light[mesh.indices[i + k]].sun);
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t corner = mesh.indices[i + k];
            if (!buriedPoints[pointOf[corner]]) sun[corner] = std::max(sun[corner], most);
        }
    }
    for (std::size_t i = 0; i < light.size(); ++i) light[i].sun = sun[i];
    return light;
}

}  // namespace duskline
