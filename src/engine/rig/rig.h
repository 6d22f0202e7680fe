#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace duskline {

class Constraint;

/// The constraints on its object and below it, in file order, faded in and out together.
class RigLayer final : public Component {
public:
    /// 0 to 1.
    float weight = 1;

private:
    friend class Rig;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::vector<Ref<Constraint>> constraints;
};

/// Applies its `layers`, in order, on top of each frame's animation. Disabling it leaves the objects as they are.
class Rig final : public Component {
public:
    /// The engine does this once a frame.
    void Apply();

private:
    /// An object that constraints move. What no clip poses again is put back, so that nothing adds up over frames.
    struct Driven {
        Ref<Transform> transform;
        Vec3 positionBefore, positionAfter;
        Quat rotationBefore, rotationAfter;

        void Rewind();
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<RigLayer>> layers;
    std::vector<Driven> driven;
};

}  // namespace duskline
