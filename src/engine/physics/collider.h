#pragma once

#include "engine/core/event.h"
#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace duskline {

class PhysicsBody;

/// A shape that casts and overlaps find while it is enabled on an active object. It follows its object, scale included.
/// Unless it is a trigger, or has a PhysicsBody on its object or above, it is solid scenery.
class Collider : public Component {
public:
    /// Raised on a trigger when it begins to touch a collider whose layer meets its own, nearest first. The trigger is
    /// swept from frame to frame, so it misses nothing; disable it while it is carried to a new place.
    Event<Ref<Collider>> OnTouch;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// Where it is now.
    const Volume& WorldVolume() const;
    /// The body on its object or the nearest one above; may be empty.
    Ref<PhysicsBody> AttachedBody() const;

protected:
    void Describe(Fields& fields) override;
    /// Its size along its object's axes, at that scale; centre and rotation are left alone.
    virtual Volume ScaledVolume(Vec3 scale) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    bool trigger = false;
    mutable Volume volume;
    mutable std::optional<std::uint32_t> volumeVersion;
};

/// Fields: `center`, `size`, `trigger`.
class BoxCollider final : public Collider {
    void Describe(Fields& fields) override;
    Volume ScaledVolume(Vec3 scale) const override;

    Vec3 size{1};
};

/// Fields: `center`, `radius`, `trigger`.
class SphereCollider final : public Collider {
    void Describe(Fields& fields) override;
    Volume ScaledVolume(Vec3 scale) const override;

    float radius = 0.5f;
};

/// Fields: `center`, `radius`, `height` (from tip to tip), `axis` (x, y or z), `trigger`.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { x, y, z };

private:
    void Describe(Fields& fields) override;
    Volume ScaledVolume(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Axis along = Axis::y;
};

}  // namespace duskline
