#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace duskline {

/// A small generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// In [min, max); min when the range is empty or reversed.
    int Int(int min, int max);
    /// In [min, max].
    float Float(float min, float max);
    /// In [0, 1].
    float Value();
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();

private:
    std::uint64_t state;
};

/// The game's seeded stream. What is only drawn or heard keeps a RandomStream of its own.
class Random {
public:
    static RandomStream& Stream();
    /// In [min, max); min when the range is empty or reversed.
    static int Int(int min, int max) { return Stream().Int(min, max); }
    /// In [min, max].
    static float Float(float min, float max) { return Stream().Float(min, max); }
    /// In [0, 1].
    static float Value() { return Stream().Value(); }
    static Vec2 InsideCircle() { return Stream().InsideCircle(); }
    static Vec3 InsideSphere() { return Stream().InsideSphere(); }
    static Vec3 OnSphere() { return Stream().OnSphere(); }
};

}  // namespace duskline
