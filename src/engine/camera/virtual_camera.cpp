/*
 * Works out where a view stands and looks from the targets it follows. Advance moves `steady`
 * towards the wanted pose by the shares that CatchUp gives, and Shot lays the shake over a copy of
 * it. The shake is thus never stored, and cannot build up or be smoothed away. Before the first
 * Advance, Shot gives the wanted pose undamped.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/render/live_list.h"
#include "engine/render/noise.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr float noiseCellsPerSecond = 20;
/// Even the slowest shake moves fast enough to be felt.
constexpr float slowestFrequency = 0.3f;

}  // namespace

float CatchUp(float damping, float seconds) {
    // The power makes the result independent of the frame rate: at a damping of 1, two frames of
    // 0.5 s each leave a tenth, together the same hundredth as one frame of 1 s.
    return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", follow);
    fields.Optional("lookAt", lookAt);
    fields.Optional("priority", priority);
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("body", body);
    fields.Optional("followOffset", followOffset);
    fields.Optional("shoulderOffset", shoulderOffset);
    fields.Optional("distance", distance);
    fields.Optional("aimOffset", aimOffset);
    fields.Optional("damping", damping);
    fields.Optional("aimDamping", aimDamping);
    fields.Optional("noiseAmplitude", noiseAmplitude);
    fields.Optional("noiseFrequency", noiseFrequency);
}

void VirtualCamera::OnEnable() {
    // Without an old shot to start from, the next Advance goes straight to the wanted pose instead
    // of gliding in from where the camera last was.
    steady.reset();
    LiveList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() {
    LiveList<VirtualCamera>::Remove(this);
}

void VirtualCamera::Advance(float seconds) {
    const Vec3 position =
        steady ? Lerp(steady->position, WantedPosition(), CatchUp(damping, seconds)) : WantedPosition();
    // Aimed from the damped position, so that a lagging camera still turns towards its target.
    const Quat aim = WantedRotation(position);
    steady = CameraShot{position, steady ? Slerp(steady->rotation, aim, CatchUp(aimDamping, seconds)) : aim};
    // Accumulated rather than computed from a clock, so a change of frequency does not make the
    // shake jump. A frequency of 0 still moves 6 cells a second.
    noiseTime += seconds * std::max(noiseFrequency, slowestFrequency) * noiseCellsPerSecond;
}

CameraShot VirtualCamera::Shot() const {
    const CameraShot shot = steady.value_or(CameraShot{WantedPosition(), WantedRotation(WantedPosition())});
    // Stretches the noise from 0 to 1 into -1 to 1. Separate channels keep the three axes from
    // swinging together.
    const auto swing = [this](float channel) { return noiseAmplitude * (2 * SmoothNoise(noiseTime, channel) - 1); };
    return {shot.position, shot.rotation * FromEuler(swing(0), swing(10), swing(20)), fieldOfView};
}

Vec3 VirtualCamera::WantedPosition() const {
    if (!follow) return GetTransform()->Position();
    const Quat heading = LookRotation(Flat(follow->Forward()));
    switch (body) {
        case Body::Offset: return follow->Position() + follow->Rotation() * followOffset;
        case Body::HeadingOffset: return follow->Position() + heading * followOffset;
        case Body::WorldOffset: return follow->Position() + followOffset;
        case Body::Shoulder: break;
    }
    // The shoulder offset turns with the heading alone, but the distance runs back along the full
    // line of sight, so the camera rises as the target looks down.
    return follow->Position() + heading * shoulderOffset - follow->Forward() * distance;
}

Quat VirtualCamera::WantedRotation(Vec3 from) const {
    // Comes before `lookAt` is considered, and ignores `from`.
    if (follow && body == Body::Shoulder) return LookRotation(follow->Forward());
    if (!lookAt) return GetTransform()->Rotation();
    return LookRotation(lookAt->Position() + lookAt->Rotation() * aimOffset - from);
}

}  // namespace duskline
