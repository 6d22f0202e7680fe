/*
 * Implements rounding, angle, vector, rotation and rectangle helpers as free functions and small
 * methods. The only state carried between calls is the velocity that the damping functions update
 * through a reference, so a caller must keep one for each value it damps. Normalized returns an
 * exact zero vector for very short input, and the rotation builders test for that to pick a
 * fallback. Euler angles and angle differences are folded into range through Wrap.
 */
#include "engine/math/math.h"

#include <limits>

namespace duskline {
namespace {

constexpr float shortest = 1e-5f;

template <class T>
T Spring(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
    // The floor limits stiffness to 20000, so a smoothing time of 0 does not divide by zero.
    const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
    // This is the exact solution for a fixed target, so two half steps end where one whole step
    // does, apart from rounding.
    const float decay = std::exp(-stiffness * deltaSeconds);
    const T offset = from - to;
    // Drift needs the old velocity, so it is computed before the next line overwrites it.
    const T drift = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    return to + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crossing with a nearly parallel axis would give almost zero, so a direction close to x is
    // crossed with z instead.
    return Normalized(Cross(std::abs(direction.x) < 0.9f ? axis::right : axis::forward, direction));
}

/// Rounding noise just below zero reads as 0, not as 359.99997.
float FullTurnAngle(float radians) {
    const float degrees = Wrap(Degrees(radians), 360);
    return degrees > 359.9999f ? 0 : degrees;
}

}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp works in double because the largest int has no exact float; it would round up to
    // 2147483648 and overflow the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
    if (length <= 0) return 0;
    // Floor rather than truncation brings negatives into range: -30 with length 360 gives -30 +
    // 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to the length itself; returning 0 then keeps the upper
    // bound exclusive.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Wrap(to - from, 360);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Spring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length < shortest ? Vec2() : v / length;
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length < shortest ? Vec3() : v / length;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) < shortest || Length(b) < shortest) return 0;
    // Using atan2 needs no unit vectors and stays accurate near 0 and 180, where acos loses
    // precision.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    return Dot(Cross(from, to), about) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    // Quaternions take half angles, so one factor both halves and converts to radians.
    const Vec3 half = degrees * Radians(0.5f);
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 basis = glm::mat3_cast(rotation);
    const Vec3 forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    // The pitch lies in -90..90 before folding, so looking 10 degrees up reads as 350.
    const float pitch = FullTurnAngle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, FullTurnAngle(std::atan2(-basis[0].z, basis[0].x)), 0};
    return {pitch, FullTurnAngle(std::atan2(forward.x, forward.z)), FullTurnAngle(std::atan2(basis[0].y, basis[1].y))};
}

Quat AngleAxis(float degrees, Vec3 about) {
    return Length(about) < shortest ? Quat() : glm::angleAxis(Radians(degrees), Normalized(about));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3()) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // When up is parallel to the direction there is no sideways axis, so the shortest turn from
    // forward is used and up has no say in the roll.
    if (right == Vec3()) return RotationBetween(axis::forward, forward);
    return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, so a half turn about some
    // perpendicular stands in.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising halves the angle: at 90 degrees the scalar and the cross product's length are
    // both 1, and become 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
}

bool Rect::Overlaps(const Rect& other) const {
    return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
}

}  // namespace duskline
