#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace duskline {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// The share of the remaining way to go in a frame of `seconds`, so that a hundredth is left after `damping` seconds.
float CatchUp(float damping, float seconds);

/// A view that a CameraDirector can take. Of those enabled, the one of highest priority is shown; among equals, the
/// one enabled last. Without `follow` it stays where its object is, and without `lookAt` it keeps its rotation.
class VirtualCamera final : public Component {
public:
    enum class Body {
        /// At `followOffset` from the target, in the target's own axes.
        Offset,
        /// The same, turning only with the target's heading.
        HeadingOffset,
        /// The same, in the world's axes.
        WorldOffset,
        /// `distance` behind a point at `shoulderOffset` from the target, and facing as the target does:
        /// `lookAt` is passed over.
        Shoulder,
    };

    /// Moves on by one frame; the director calls it. Damping starts afresh whenever the camera is enabled.
    void Advance(float seconds);
    /// As of the last Advance, with its shake.
    CameraShot Shot() const;

    Ref<Transform> follow;
    Ref<Transform> lookAt;
    int priority = 0;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    Body body = Body::Offset;
    Vec3 followOffset{0, 0, -4};
    Vec3 shoulderOffset{0.5f, 0, 0};
    float distance = 2;
    /// The point looked at, from `lookAt` in its own axes.
    Vec3 aimOffset;
    /// About how many seconds its position, and its aim, take to catch up.
    float damping = 0;
    float aimDamping = 0;
    /// At amplitude 1 it swings by up to a degree; at frequency 1, about ten times a second.
    float noiseAmplitude = 0;
    float noiseFrequency = 1;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    Vec3 WantedPosition() const;
    Quat WantedRotation(Vec3 from) const;

    std::optional<CameraShot> steady;
    float noiseTime = 0;
};

}  // namespace duskline
