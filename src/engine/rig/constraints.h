#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace duskline {

/// Moves or turns the object `driven` after the animation, as part of a RigLayer. Content sets the public fields.
class Constraint : public Component {
public:
    Ref<Transform> driven;
    /// 0 to 1; multiplied by its layer's.
    float weight = 1;

    virtual void Apply(float strength) = 0;
    virtual std::vector<Ref<Transform>> DrivenObjects() const { return {driven}; }

protected:
    void Describe(Fields& fields) override;
};

/// A constraint that follows another object.
class SourceConstraint : public Constraint {
public:
    /// The constraint's own object unless set.
    Ref<Transform> source;
    /// Metres along the source's axes, or degrees, as the constraint needs.
    Vec3 offset;

protected:
    void Describe(Fields& fields) override;
};

/// Puts the object at the source.
class PositionConstraint final : public SourceConstraint {
    void Apply(float strength) override;
};

/// Gives the object the source's rotation.
class RotationConstraint final : public SourceConstraint {
    void Apply(float strength) override;
};

/// Carries the object as though it were a child of the source, at `offset`.
class ParentConstraint final : public SourceConstraint {
    void Apply(float strength) override;
};

/// Points the object's forward axis at the source, upright, and then turns it by `offset`.
class AimConstraint final : public SourceConstraint {
    void Describe(Fields& fields) override;
    void Apply(float strength) override;

    /// The most it turns the object, in degrees.
    float limit = 180;
};

/// Bends the two bones above `driven`, a hand or a foot, to bring it to the target. It rests without a target.
class TwoBoneIk final : public Constraint {
public:
    Ref<Transform> target;
    /// What the elbow or knee points at; without one it keeps its side.
    Ref<Transform> hint;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Apply(float strength) override;
    std::vector<Ref<Transform>> DrivenObjects() const override;

    /// The side that the joint sticks out to, in the bones' own space.
    Vec3 bend{0, 0, -1};
    /// The end's pose in the target's space.
    Vec3 offset;
    Quat turn;
};

}  // namespace duskline
