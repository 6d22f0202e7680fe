/*
 * Works out where a particle is and how it looks from its birth values, its age and its recipe,
 * and adds it to the draw list as one quad. Draw starts a Dice from the same seed each time, and
 * LaunchDirection, Fly and Draw take their numbers from it in turn. The order of these draws must
 * therefore not depend on age, or the particle would jump from one frame to the next. Nothing is
 * stored between frames.
 */
#include "engine/particles/particle.h"

#include "engine/particles/effect.h"
#include "engine/render/drawing/draw_list.h"
#include "engine/render/noise.h"

namespace duskline {
namespace {

using Facing = EffectLayer::Facing;

constexpr float thinnestPixels = 1.6f;
/// Shares of its size by which a particle is drawn nearer, so that what it sits on does not cut it in half.
constexpr float pullToEye = 0.35f;
/// A particle that comes closer to the eye than its own size fades, and spares the pixels.
constexpr float fadedWithinSizes = 0.9f;

struct Flight {
    Vec3 position;
    /// Of unit length.
    Vec3 heading;
};

// With stops 0, 1, 0 and a share of 0.25, place is 0.5, so the result lies halfway from the first
// stop to the second. At a share of 1 the second index is held at the last stop, so nothing is
// read past the end.
template <class T>
T Along(const std::vector<T>& stops, float share, const T& otherwise) {
    if (stops.empty()) return otherwise;
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

float Within(Dice& dice, Vec2 range) {
    return dice.Between(range.x, range.y);
}

Vec3 LaunchDirection(const EffectLayer& recipe, Quat rotation, Dice& dice) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap instead of crowding them at its middle. A spread of 180 degrees gives the whole sphere.
    const float widest = std::cos(Radians(recipe.spread));
    const float ahead = recipe.rim ? widest : dice.Between(widest, 1);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float around = dice.Between(0, 2 * pi);
    const Vec3 middle = recipe.up ? axis::up : rotation * Normalized(recipe.direction);
    // The helper axis changes when middle is close to vertical, because the cross product of
    // parallel vectors has no length to normalize.
    const Vec3 u = Normalized(Cross(middle, std::abs(middle.y) < 0.9f ? axis::up : axis::right));
    return middle * ahead + (u * std::cos(around) + Cross(middle, u) * std::sin(around)) * aside;
}

/// The exact path under constant gravity and drag in proportion to speed.
Flight Fly(const Particle& particle, const EffectLayer& recipe, Dice& dice) {
    const Vec3 direction = LaunchDirection(recipe, particle.rotation, dice);
    const Vec3 launch = direction * Within(dice, recipe.speed);
    Vec3 start = recipe.at + dice.InCube() * recipe.area * 0.5f;
    start += dice.InCube() * (recipe.radius * 0.7f);

    const float t = particle.age, drag = recipe.drag;
    const Vec3 pull = axis::up * -recipe.gravity;
    const float kept = std::exp(-drag * t);
    // Metres covered for each unit of launch speed. With drag 2 after 1 second, kept is about
    // 0.135 and coasted 0.432; without drag it is the plain time, as the formula would divide by
    // 0.
    const float coasted = drag > 0 ? (1 - kept) / drag : t;
    const float fallen = drag > 0 ? (t - coasted) / drag : t * t / 2;
    const Vec3 offset =
        (recipe.up ? start : particle.rotation * start) + launch * coasted + pull * fallen + recipe.wind * t;
    const Vec3 velocity = launch * kept + pull * coasted + recipe.wind;
    // At a near standstill the velocity has no usable direction, so the heading falls back to that
    // of the launch.
    return {particle.origin + offset * particle.scale, Length(velocity) > 1e-3f ? Normalized(velocity) : direction};
}

/// The directions of the shape's right and top, before any spin.
std::pair<Vec3, Vec3> Axes(Facing facing, const Flight& flight, Quat rotation, const DrawList& list) {
    switch (facing) {
        case Facing::Motion: return {flight.heading, Normalized(Cross(flight.heading, list.ToEye(flight.position)))};
        case Facing::Ground: return {axis::right, axis::forward};
        case Facing::Forward: return {rotation * axis::right, rotation * axis::up};
        default: return {list.viewRight, list.viewUp};
    }
}

}  // namespace

void Particle::Draw(const EffectLayer& recipe, Color tint, DrawList& list) const {
    Dice dice(seed);
    Flight flight = Fly(*this, recipe, dice);
    const float size = Within(dice, recipe.size) * Along(recipe.grow, age / life, 1.0f) * scale;
    Color color = Along(recipe.colors, age / life, Color()) * tint;
    if (!recipe.pick.empty()) color = color * recipe.pick[dice.Next() % recipe.pick.size()];
    if (size <= 0) return;

    const bool spins = recipe.facing != Facing::Motion && recipe.facing != Facing::Upright;
    const float startAngle = dice.Between(-180, 180) * (recipe.shape == ParticleShape::Puff ? 0.15f : 1);
    const float angle = spins ? Radians(startAngle + Within(dice, recipe.spin) * age) : 0;
    const auto [right, up] = Axes(recipe.facing, flight, rotation, list);
    // A particle only 0.8 pixels in size is drawn 1.6 pixels wide at half its alpha, so it grows
    // dimmer rather than thinner.
    const float width = std::max(size, thinnestPixels * list.PixelSize(flight.position));
    color.a *= size / width;
    if (recipe.facing == Facing::Camera && !list.view.orthographic) {
        // Full strength from 1.9 sizes away, gone at 0.9. The fade comes before the pull towards
        // the eye, so that it goes by the true distance.
        color.a *= Clamp01(Distance(flight.position, list.view.position) / size - fadedWithinSizes);
        flight.position += list.ToEye(flight.position) * (size * pullToEye);
    }
    const float cosine = std::cos(angle), sine = std::sin(angle);
    // Width is never below size, so only a stretch above 1 makes the quad longer than it is wide.
    list.AddQuad(flight.position, (right * cosine + up * sine) * (std::max(size * recipe.stretch, width) / 2),
                 (up * cosine - right * sine) * (width / 2), ShapeArea(recipe.shape), list.Ink(color, recipe.glow));
}

}  // namespace duskline
