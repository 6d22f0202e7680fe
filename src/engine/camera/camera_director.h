#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/layers.h"

namespace duskline {

class Camera;

/// Moves the Camera on its object to the leading virtual camera, and blends when another takes the lead. A blend that
/// is interrupted goes on from where the picture is. The first virtual camera is cut to.
class CameraDirector final : public Component {
public:
    /// The virtual camera that leads now, or empty.
    Ref<VirtualCamera> ActiveCamera() const;
    bool IsBlending() const { return from.has_value(); }

    /// Moves the camera on by one frame; the engine calls it after the late hooks.
    void Advance();

    /// The length of the blends that start from now on; 0 cuts.
    float blendSeconds = 1;
    /// What the picture may not be taken from inside or behind: seen from the leading camera's target, the camera is
    /// pulled in to stay `clearance` metres in front of the first of these in its way. None keeps it where it is put.
    LayerMask keepOutOf;
    float clearance = 0.25f;
    /// Of `keepOutOf`, what stands in the picture less than this far in front of the lens, beside the line from the
    /// target, draws the camera in too, until the picture is clear to that depth. 0 leaves it where it is.
    float viewClearance = 0;
    /// About how long a camera that was drawn in takes to let out again once nothing holds it in.
    float letOutSeconds = 0.5f;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void SwitchTo(Ref<VirtualCamera> next);
    CameraShot Blend(const CameraShot& target, float seconds);
    /// The nearest place to where the shot stands that the leading camera's target sees with nothing of `keepOutOf`
    /// between, and from which the picture shows none of it nearer than `viewClearance`.
    Vec3 KeptClear(const CameraShot& shot) const;
    /// Whether a picture taken from there shows nothing of `keepOutOf` nearer than `viewClearance`, by rays across it.
    bool SeesItsView(const CameraShot& shot, Vec3 lens) const;

    /// Blends and shakes go on while the game is slowed or paused.
    bool realTime = false;

    Ref<Camera> camera;
    Ref<VirtualCamera> current;
    std::optional<CameraShot> shown;
    /// The view being left. It keeps following its target, unless it was itself half-way through a blend.
    std::optional<CameraShot> from;
    Ref<VirtualCamera> fromCamera;
    float elapsed = 0;
    float duration = 0;
    /// How far the camera stands in from its shot, towards the target.
    float drawnIn = 0;
};

}  // namespace duskline
