/*
 * Turns a gait into keys for one foot. StepOf samples a full cycle, asking Stride for the ankle's
 * path and a looping spline for the foot's pitch, then shifts the ankle so that the sole pivots on
 * toe or heel.
 */
#include "engine/animation/gait.h"

namespace duskline {
namespace {

constexpr int keysPerStep = 48;
/// Where the sole pivots, seen from the ankle.
const Vec3 toe{0, -0.09f, 0.15f};
const Vec3 heel{0, -0.09f, -0.06f};

/// How far the ankle moves when the foot pitches about its toe or its heel.
Vec3 RockerShift(float pitch) {
    const Vec3 pivot = pitch > 0 ? toe : heel;
    // Turning the ankle alone would swing the pivot away; this offset puts it back on the same
    // spot.
    return pivot - FromEuler(pitch, 0, 0) * pivot;
}

}  // namespace

void Gait::Describe(Fields& fields) {
    fields.Required("feet", feet);
    fields.Optional("planted", planted);
    fields.Optional("lift", lift);
    fields.Optional("roll", roll);
    // At 1, Stride would divide by zero; at 0, the first rocking keys would fall on one phase.
    fields.Expect(planted > 0 && planted < 1, "planted", "must lie between 0 and 1");
}

Vec3 Gait::Stride(float sinceLanding, Vec3 travel) const {
    const Vec3 front = travel * (planted / 2);
    // On the ground the foot moves back exactly as fast as the body travels. With `planted` 0.6
    // and a travel of 1, it goes from 0.3 to -0.3.
    if (sinceLanding <= planted) return front - travel * sinceLanding;
    const float swing = (sinceLanding - planted) / (1 - planted);
    const Vec3 followThrough = travel * (planted - 1) * 0.5f;
    // The power brings the highest point forward, to about 0.42 of the swing.
    const float height = lift * std::sin(pi * std::pow(swing, 0.8f));
    return Hermite(-front, followThrough, front, followThrough, swing) + axis::up * height;
}

Gait::Step Gait::StepOf(float landsAt, Vec3 travel) const {
    const Vec3 heelUp = axis::right * roll;
    const float earlySwing = Mix(planted, 1.0f, 0.25f);
    // With `planted` 0.6 the foot lands heel first, lies flat from 0.12 to 0.33, and has its heel
    // fully up from 0.6 to 0.7.
    const Spline rocking(
        {{0.0f, heelUp * -0.3f}, {planted * 0.2f, {}}, {planted * 0.55f, {}}, {planted, heelUp}, {earlySwing, heelUp}},
        true);
    Step step;
    for (int key = 0; key < keysPerStep; ++key) {
        const float phase = static_cast<float>(key) / keysPerStep;
        const float sinceLanding = Wrap(phase - landsAt, 1);
        step.rotation[phase] = rocking.At(sinceLanding);
        step.position[phase] = Stride(sinceLanding, travel) + RockerShift(step.rotation[phase].x);
    }
    return step;
}

}  // namespace duskline
