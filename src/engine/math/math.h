#pragma once

// Metres and degrees; y up, z forward, x right. Positive yaw turns right, positive pitch looks down.

#define GLM_FORCE_CTOR_INIT
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace duskline {

/// Vectors start at zero, quaternions and matrices as the identity. Multiply them by floats, not ints.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline constexpr float pi = 3.14159265358979f;
constexpr float Radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Halves go to the even neighbour; values beyond an int's range saturate.
int RoundToInt(float value);
/// Wraps into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
/// Where the value lies between the bounds, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// Mix takes any t; Lerp clamps it to 0..1.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline float Lerp(float from, float to, float t) {
    return Mix(from, to, Clamp01(t));
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return Mix(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return Mix(from, to, Clamp01(t));
}
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring that arrives in about smoothSeconds; it keeps its speed in `velocity`.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// The zero vector for anything shorter than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// With y set to 0.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
Vec3 ClampLength(Vec3 v, float maxLength);
/// In 0..180; 0 when either is the zero vector.
float Angle(Vec3 a, Vec3 b);
/// In -180..180; about the up axis, positive is to the right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 about);

/// Roll about z, then pitch about x, then yaw about y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler(Vec3(pitch, yaw, roll));
}
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 about);
/// The identity for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = axis::up);
/// The shortest rotation that turns one direction into the other.
Quat RotationBetween(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Along the shortest arc; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const;
    /// Edges that only touch do not count.
    bool Overlaps(const Rect& other) const;
};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction = axis::forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace duskline
