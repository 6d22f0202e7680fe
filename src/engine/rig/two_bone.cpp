/*
 * Solves a two-bone limb as a triangle whose sides are the bones and the line to the goal. Reach
 * places the joint in the plane of the goal and the side, and Laid turns each bone to fit.
 */
#include "engine/rig/two_bone.h"

namespace duskline {

void TwoBone::Reach(Vec3 goal, Vec3 side, float weight) {
    // One scale serves both bones, which presumes uniform scaling.
    const float scale = upper.WorldScale().y;
    const float upperLength = Length(lower.LocalPosition()) * scale;
    const float lowerLength = Length(end.LocalPosition()) * scale;
    const Vec3 toGoal = goal - upper.Position();
    const Vec3 along = Normalized(toGoal);
    const Vec3 hinge = Normalized(Cross(along, side));
    if (hinge == Vec3() || upperLength <= 0 || lowerLength <= 0) return;

    // A goal out of reach leaves the limb straight, pointing at it.
    const float span = std::clamp(Length(toGoal), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    // By the law of cosines, two bones of 5 and a span of 8 put the joint 4 ahead and 3 aside.
    const float ahead = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - ahead * ahead));
    const Vec3 joint = along * ahead + Cross(hinge, along) * aside;

    const Quat upperTurn = Laid(lower.LocalPosition(), joint, hinge);
    // Relative to the fully turned upper bone, so each joint blends on its own by weight.
    const Quat lowerTurn = Inverse(upperTurn) * Laid(end.LocalPosition(), along * span - joint, hinge);
    upper.SetRotation(weight < 1 ? Slerp(upper.Rotation(), upperTurn, weight) : upperTurn);
    lower.SetLocalRotation(weight < 1 ? Slerp(lower.LocalRotation(), lowerTurn, weight) : lowerTurn);
}

Quat TwoBone::Laid(Vec3 child, Vec3 direction, Vec3 hinge) const {
    // Undoes the bone's rest frame, made from child and bend, then applies the wanted one.
    return LookRotation(direction, hinge) * Inverse(LookRotation(child, Cross(child, bend)));
}

}  // namespace duskline
