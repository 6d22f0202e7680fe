#pragma once

#include "engine/scene/transform.h"

namespace duskline {

/// An arm or a leg, for the length of one solve: its end, and the two bones above that with a hinge between them.
class TwoBone {
public:
    static bool Fits(Ref<Transform> end) { return end->Parent() && end->Parent()->Parent(); }

    /// `bend` is the side that the hinge sticks out to, in the bones' own space.
    TwoBone(Ref<Transform> end, Vec3 bend) : end(*end), lower(*end->Parent()), upper(*lower.Parent()), bend(bend) {}

    /// Brings the end as near to a world point as it gets, with the hinge out towards a world direction.
    void Reach(Vec3 goal, Vec3 side, float weight = 1);

    Transform& end;
    Transform& lower;
    Transform& upper;

private:
    /// The world rotation that lays a bone, whose child is at `child`, along a direction.
    Quat Laid(Vec3 child, Vec3 direction, Vec3 hinge) const;

    Vec3 bend;
};

}  // namespace duskline
