/*
 * Derives every random value from the 64-bit state that Next advances. The draws and their order
 * therefore fix the sequence for a given seed, and an extra draw on the game's stream shifts all
 * later results.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace duskline {
namespace {

struct GameRandom final : Service {
    RandomStream stream{Runtime::Current().Settings().seed};
};

}  // namespace

// SplitMix64.
std::uint32_t RandomStream::Next() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw as a fraction of 2^32: for Int(0, 10), a draw of 0x80000000 gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomStream::Float(float min, float max) {
    return Mix(min, max, Value());
}

float RandomStream::Value() {
    // 24 bits fit a float exactly, and the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xFFFFFF;
}

Vec2 RandomStream::InsideCircle() {
    const float angle = Float(0, 2 * pi);
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnSphere() {
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * pi);
    // Rounding must not hand the root a negative number.
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    return Use<GameRandom>().stream;
}

}  // namespace duskline
