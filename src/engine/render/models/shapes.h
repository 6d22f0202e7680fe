#pragma once

#include <vector>

#include "engine/math/math.h"

namespace duskline {

/// How finely a model is built. `Coarse` is for models seen from afar: round shapes have about half their sides, and
/// nothing is bevelled. `Far` is for models a few dozen pixels high, whose round shapes have four sides. Every part is
/// still there at each detail, in the same order, with the same bones.
enum class Detail { Full, Coarse, Far };

/// The sides that a round shape with `sides` has at that detail.
int SidesAt(Detail detail, int sides);

/// The bare form of one part of a model: corners, and convex faces that are clockwise seen from outside.
struct Shape {
    struct Corner {
        Vec3 position;
        /// How much of the part's second colour it takes, 0 to 1.
        float blend = 0;
        /// Which of a limb's points it belongs to.
        int joint = 0;
    };
    std::vector<Corner> corners;
    std::vector<std::vector<int>> faces;

    /// Points out of the face, and is as long as twice its area.
    Vec3 AreaNormal(const std::vector<int>& face) const;
    float Bottom() const;
};

struct LimbPoint {
    Vec3 position;
    float radius = 0;
};

/// `taper` scales the top face in x and z, `shear` slides it.
Shape BoxShape(Vec3 size, float bevel, Vec2 taper, Vec2 shear);
Shape SphereShape(Vec3 radii, int sides, bool dome);
/// `hollow` is the bore's share of the radius.
Shape CylinderShape(float radius, float height, float topRadius, float bevel, float hollow, int sides, float arc);
Shape TorusShape(float radius, float thickness, int sides, float arc);
/// Turns an outline of (radius, y) about y. Its ends are capped.
Shape LatheShape(std::vector<Vec2> outline, int sides, float arc);
Shape LimbShape(const std::vector<LimbPoint>& points, int sides, float squash, bool roundEnds);
/// An outline in x and y, made thick along z.
Shape ExtrudedShape(std::vector<Vec2> outline, float depth, float bevel);
/// In x and y, facing -z.
Shape QuadShape(Vec2 size);
Shape TerrainShape(Vec2 size, int cellsX, int cellsZ, float patchSize, float hills);

}  // namespace duskline
