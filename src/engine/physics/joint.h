#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace duskline {

class PhysicsBody;

/// Pins its object's body, at the object's origin, to the nearest body above it, while both are loose. Fields: `min`
/// and `max`, the [pitch, yaw, roll] it may turn from its pose as authored; yaw stays within 80.
class Joint final : public Component {
private:
    friend class Dynamics;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Vec3 minAngles{-30};
    Vec3 maxAngles{30};
    Ref<PhysicsBody> holder;
    /// The authored pose, in the holder's space.
    Quat restRotation;
};

}  // namespace duskline
