/*
 * Builds polylines and answers questions by distance along them. The factories all end in
 * Straight, which passes points through Add so that both vectors stay equally long and each
 * distance is the length run up to its point. Curves are first sampled from cubics and then stored
 * as straight pieces too, so lengths are those of the samples. Lookups by distance go through
 * PieceAt, while the closest point search walks every piece.
 */
#include "engine/math/path.h"

#include <limits>

namespace duskline {
namespace {

constexpr int bezierResolution = 24;

Vec3 CubicBezier(Vec3 from, Vec3 leave, Vec3 arrive, Vec3 to, float t) {
    const float rest = 1 - t;
    return from * (rest * rest * rest) + leave * (3 * rest * rest * t) + arrive * (3 * rest * t * t) + to * (t * t * t);
}

/// Samples a cubic between each two points; `handle(i, j)` is how far the curve reaches forward at point i, on the
/// piece that it shares with point j.
template <class Handle>
std::vector<Vec3> SampleCubics(std::span<const Vec3> points, int resolution, Handle handle) {
    std::vector<Vec3> samples;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 leave = points[i] + handle(i, i + 1);
        const Vec3 arrive = points[i + 1] - handle(i + 1, i);
        // The piece's end is left out because the next piece starts there; the very last point is
        // added after the loop.
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            samples.push_back(CubicBezier(points[i], leave, arrive, points[i + 1], t));
        }
    }
    if (!points.empty()) samples.push_back(points.back());
    return samples;
}

Vec3 Before(std::span<const Vec3> points, std::size_t i) {
    return points[i > 0 ? i - 1 : 0];
}

Vec3 Beyond(std::span<const Vec3> points, std::size_t i) {
    return points[std::min(i + 1, points.size() - 1)];
}

}  // namespace

Path Path::Straight(std::span<const Vec3> points) {
    Path path;
    for (const Vec3& point : points) path.Add(point);
    return path;
}

Path Path::CatmullRom(std::span<const Vec3> points, int resolution) {
    return Straight(SampleCubics(points, std::max(resolution, 1), [points](std::size_t i, std::size_t) {
        const bool isEnd = i == 0 || i + 1 == points.size();
        // An inner tangent is half the step between the neighbours, and a cubic's handle is a
        // third of that, hence 6. At an end one neighbour is the point itself, hence 3. For 0, 3,
        // 9 the first handle is 1 and the middle one 1.5.
        return (Beyond(points, i) - Before(points, i)) / (isEnd ? 3.0f : 6.0f);
    }));
}

Path Path::Bezier(std::span<const Vec3> points, float controlLength) {
    return Straight(SampleCubics(points, bezierResolution, [=](std::size_t i, std::size_t other) {
        // Summing unit directions keeps a long piece from outweighing a short one. At an end one
        // term is zero, leaving the only piece's direction.
        const Vec3 heading = Normalized(points[i] - Before(points, i)) + Normalized(Beyond(points, i) - points[i]);
        return Normalized(heading) * (Distance(points[i], points[other]) * controlLength);
    }));
}

Vec3 Path::PointAt(float distance) const {
    if (points.size() < 2) return points.empty() ? Vec3() : points.front();
    const std::size_t i = PieceAt(distance);
    return Mix(points[i], points[i + 1], InverseLerp(distances[i], distances[i + 1], distance));
}

Vec3 Path::DirectionAt(float distance) const {
    if (points.size() < 2) return {};
    const std::size_t i = PieceAt(distance);
    return Normalized(points[i + 1] - points[i]);
}

float Path::ClosestDistance(Vec3 point) const {
    float closest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 direction = Normalized(points[i + 1] - points[i]);
        // Clamping to the piece makes a point that projects past its end measure to that end.
        const float along = std::clamp(Dot(point - points[i], direction), 0.0f, distances[i + 1] - distances[i]);
        const float gap = Distance(point, points[i] + direction * along);
        // On a tie the earlier piece wins.
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closest = distances[i] + along;
    }
    return closest;
}

void Path::Add(Vec3 point) {
    // Near-duplicates are dropped at the same threshold that Normalized uses, so stored pieces
    // have a direction and a length to divide by.
    if (!points.empty() && Distance(points.back(), point) < 1e-5f) return;
    distances.push_back(points.empty() ? 0 : distances.back() + Distance(points.back(), point));
    points.push_back(point);
}

std::size_t Path::PieceAt(float distance) const {
    // Needs at least two points, which callers check. Leaving the first and last distances out of
    // the search clamps the result: with 0, 2, 5, asking for 9 gives piece 1 and -1 gives piece 0.
    const auto end = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    return static_cast<std::size_t>(end - distances.begin()) - 1;
}

}  // namespace duskline
