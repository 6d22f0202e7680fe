/*
 * Builds the tweens that TweenMaker offers. Each gets a `begin` function, which the tween runs
 * once, as a rule when its delay ends: it reads the current value and returns a Motion that writes
 * the value for a given progress. Plain values go through Property and Between, and vectors of a
 * transform through a Channel of accessors. Punches and shakes work out their offsets when made,
 * and Swing marks the tween so that later ones can find its rest value.
 */
#include "engine/tween/tweens.h"

#include "engine/math/path.h"
#include "engine/tween/tween_runner.h"

namespace duskline {
namespace {

using Motion = TweenState::Motion;

/// One of a transform's vectors, as a tween reads and writes it.
struct Channel {
    // Tells swings on different properties apart in RestValue, so each channel needs its own.
    int id;
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Channel worldPosition{0, &Transform::Position, &Transform::SetPosition};
constexpr Channel localPosition{1, &Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel localScale{2, &Transform::LocalScale, &Transform::SetLocalScale};
constexpr Channel worldEuler{3, &Transform::Euler, &Transform::SetEuler};
constexpr Channel localEuler{4, &Transform::LocalEuler, &Transform::SetLocalEuler};

float Magnitude(float value) {
    return std::abs(value);
}
float Magnitude(Vec2 value) {
    return Length(value);
}
float Magnitude(Vec3 value) {
    return Length(value);
}
// Alpha counts by itself, so a pure fade from 1 to 0 still has a distance of 1.
float Magnitude(Color value) {
    return Length(Vec3(value.r, value.g, value.b)) + std::abs(value.a);
}

Tween Make(Lifetime owner, Lifetime target, float seconds, std::function<Motion(TweenState&)> begin) {
    const auto tween = Use<TweenRunner>().Add(owner, target, seconds);
    tween->begin = std::move(begin);
    return Tween(tween);
}

/// Ends exactly on its end value, whatever the rounding.
template <class T, class Setter>
Motion Between(T from, T to, Setter set) {
    return {[=](float t) { set(t == 1 ? to : Mix(from, to, t)); }, Magnitude(to - from)};
}

Tween Vector(const TweenMaker& maker, Ref<Transform> target, Channel channel, Vec3 to, float seconds) {
    return maker.Property<Vec3>(
        target, [=] { return (*target.*channel.get)(); }, [=](Vec3 value) { (*target.*channel.set)(value); }, to,
        seconds);
}

Tween Coordinate(const TweenMaker& maker, Ref<Transform> target, Channel channel, int index, float to, float seconds) {
    // Reads the vector afresh for each write, so tweens of the other coordinates can run
    // alongside. The index must be 0, 1 or 2.
    const auto set = [=](float value) {
        Vec3 vector = (*target.*channel.get)();
        vector[index] = value;
        (*target.*channel.set)(vector);
    };
    return maker.Property<float>(
        target, [=] { return (*target.*channel.get)()[index]; }, set, to, seconds);
}

Tween Angles(Lifetime owner, Ref<Transform> target, Channel channel, Vec3 degrees, float seconds) {
    return Make(owner, target, seconds, [=](const TweenState& tween) {
        const Vec3 from = (*target.*channel.get)();
        Vec3 turn = degrees;
        // From 350 to 10 degrees the turn is +20, so the tween ends on 370 rather than going back
        // by 340. A relative tween takes the degrees as given, so 720 makes two full turns.
        for (int i = 0; i < 3 && !tween.relative; ++i) turn[i] = DeltaAngle(from[i], degrees[i]);
        return Between(from, from + turn, [=](Vec3 value) { (*target.*channel.set)(value); });
    });
}

Motion Arc(Quat from, Quat to, Ref<Transform> target, void (Transform::*set)(Quat)) {
    return {[=](float t) { (*target.*set)(glm::slerp(from, to, t)); }, Angle(from, to)};
}

// Ten a second for 0.5 s gives 5. For 0.1 s it gives 1, raised to 2: one swing out and one back to
// rest.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// The turning points of a punch, ever closer to rest; the last is rest itself.
std::vector<Vec3> PunchOffsets(Vec3 punch, float seconds, PunchShape shape) {
    // With 5 points, a punch of 1 and an elasticity of 0.5, the offsets are 1, -0.4, 0.6, -0.2 and
    // 0. With an elasticity of 0 it never swings past rest.
    const int count = SwingCount(shape.vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < count; ++i) {
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch * (i % 2 == 0 ? strength : -strength * Clamp01(shape.elasticity)));
    }
    offsets.emplace_back();
    return offsets;
}

// The swings are drawn when the tween is made, so each loop repeats them. Strength scales each
// axis by itself: (1, 0, 0) moves along x only.
std::vector<Vec3> ShakeOffsets(Vec3 strength, float seconds, ShakeShape shape) {
    RandomStream& random = Use<TweenRunner>().shakes;
    const int count = SwingCount(shape.vibrato, seconds);
    std::vector<Vec3> offsets;
    Vec3 direction = random.OnSphere();
    for (int i = 0; i + 1 < count; ++i) {
        const float fade = shape.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(direction * strength * fade);
        const float stray = random.Float(0, shape.randomness);
        // Goes to the opposite side, turned by up to `randomness` degrees about a random axis;
        // with 0 it swings straight to and fro.
        direction = AngleAxis(stray, random.OnSphere()) * -direction;
    }
    offsets.emplace_back();
    return offsets;
}

/// Each swing takes longer than the one before.
Vec3 OffsetAt(const std::vector<Vec3>& offsets, float t) {
    const auto count = static_cast<float>(offsets.size());
    // Swing i lasts i + 1 units. Five swings make 15 units, so t = 0.5 gives 7.5: the first three
    // take 6, and the fourth is 1.5 of its 4 units along.
    float left = Clamp01(t) * count * (count + 1) / 2;
    Vec3 from;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto length = static_cast<float>(i + 1);
        if (left < length) return Mix(from, offsets[i], Eased(Ease::OutQuad, left / length));
        left -= length;
        from = offsets[i];
    }
    // Reached at t = 1, when the swings have used up all the units.
    return {};
}

Vec3 RestValue(Ref<Transform> target, Channel channel) {
    // A swing that is still running has moved the value off its rest. If a punch has taken a scale
    // of 1 to 1.3, a second one must swing about 1, or it would end on 1.3. The new tween has no
    // `swing` yet, so it does not find itself; nor are nested tweens found, as Select leaves them
    // out.
    const auto swinging = Use<TweenRunner>().Select([&](const TweenState& other) {
        return other.target == target && other.swing && other.swing->property == channel.id && !other.complete;
    });
    return swinging.empty() ? (*target.*channel.get)() : swinging.front()->swing->rest;
}

Tween Swing(Lifetime owner, Ref<Transform> target, Channel channel, std::vector<Vec3> offsets, float seconds) {
    const auto begin = [=, offsets = std::move(offsets)](TweenState& tween) {
        const Vec3 rest = RestValue(target, channel);
        tween.swing = {channel.id, rest};
        return Motion{[=](float t) { (*target.*channel.set)(rest + OffsetAt(offsets, t)); }};
    };
    // OffsetAt eases each swing by itself, so the whole runs linear.
    return Make(owner, target, seconds, begin).WithEase(Ease::Linear);
}

Tween Leap(Lifetime owner, Ref<Transform> target, Channel channel, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](const TweenState& tween) {
        const Vec3 from = (*target.*channel.get)();
        const Vec3 end = tween.relative ? from + to : to;
        const auto apply = [=](float t) {
            // How far the current jump has come. With two jumps, t = 0.25 gives 0.5, where 4 * 0.5
            // * 0.5 reaches the full height. Fewer than one jump counts as one.
            const float arc = Wrap(Clamp01(t) * static_cast<float>(std::max(jumps, 1)), 1);
            (*target.*channel.set)(Mix(from, end, t) + axis::up * (4 * height * arc * (1 - arc)));
        };
        return Motion{apply, Distance(from, end)};
    };
    return Make(owner, target, seconds, begin).WithEase(Ease::Linear);
}

}  // namespace

Tween TweenMaker::Sequence() const {
    // Without a target it depends on its owner alone, and it has no length until entries are
    // inserted.
    const auto sequence = Use<TweenRunner>().Add(owner, {}, 0);
    sequence->isSequence = true;
    // Another ease would bend the time of all its entries.
    return Tween(sequence).WithEase(Ease::Linear);
}

Tween TweenMaker::DelayedCall(float seconds, Tween::Action action) const {
    return Sequence().Wait(seconds).Call(std::move(action));
}

Tween TweenMaker::Every(float seconds, Tween::Action action) const {
    // A frame that spans several intervals makes the call once for each, as Play finishes the
    // passes one at a time.
    return DelayedCall(seconds, std::move(action)).LoopForever();
}

Tween TweenMaker::Value(float from, float to, float seconds, std::function<void(float)> set) const {
    return Property<float>(
        {}, [from] { return from; }, std::move(set), to, seconds);
}

// T comes from `to` alone: std::type_identity_t keeps the two functions out of deduction, so that
// lambdas can convert to them.
template <class T>
Tween TweenMaker::Property(Lifetime target, std::function<std::type_identity_t<T>()> get,
                           std::function<void(std::type_identity_t<T>)> set, T to, float seconds) const {
    return Make(owner, target, seconds, [get = std::move(get), set = std::move(set), to](const TweenState& tween) {
        const T from = get();
        return Between(from, tween.relative ? from + to : to, set);
    });
}

// The definition is in this source file, so others can link only to the types listed here. A new
// type needs a line of its own, and a Magnitude and a Mix that take it.
template Tween TweenMaker::Property(Lifetime, std::function<float()>, std::function<void(float)>, float, float) const;
template Tween TweenMaker::Property(Lifetime, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float) const;
template Tween TweenMaker::Property(Lifetime, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float) const;
template Tween TweenMaker::Property(Lifetime, std::function<Color()>, std::function<void(Color)>, Color, float) const;

Tween TweenMaker::Move(Movable target, Vec3 to, float seconds) const {
    return Vector(*this, target.transform, worldPosition, to, seconds);
}

Tween TweenMaker::MoveLocal(Movable target, Vec3 to, float seconds) const {
    return Vector(*this, target.transform, localPosition, to, seconds);
}

Tween TweenMaker::MoveAxis(Movable target, int coordinate, float to, float seconds) const {
    return Coordinate(*this, target.transform, worldPosition, coordinate, to, seconds);
}

Tween TweenMaker::MoveLocalAxis(Movable target, int coordinate, float to, float seconds) const {
    return Coordinate(*this, target.transform, localPosition, coordinate, to, seconds);
}

Tween TweenMaker::Scale(Movable target, Vec3 to, float seconds) const {
    return Vector(*this, target.transform, localScale, to, seconds);
}

Tween TweenMaker::ScaleAxis(Movable target, int coordinate, float to, float seconds) const {
    return Coordinate(*this, target.transform, localScale, coordinate, to, seconds);
}

Tween TweenMaker::Rotate(Movable target, Vec3 degrees, float seconds) const {
    return Angles(owner, target.transform, worldEuler, degrees, seconds);
}

Tween TweenMaker::RotateLocal(Movable target, Vec3 degrees, float seconds) const {
    return Angles(owner, target.transform, localEuler, degrees, seconds);
}

Tween TweenMaker::Rotate(Movable target, Quat to, float seconds) const {
    return Make(owner, target.transform, seconds, [body = target.transform, to](const TweenState&) {
        return Arc(body->Rotation(), to, body, &Transform::SetRotation);
    });
}

Tween TweenMaker::RotateLocal(Movable target, Quat to, float seconds) const {
    return Make(owner, target.transform, seconds, [body = target.transform, to](const TweenState&) {
        return Arc(body->LocalRotation(), to, body, &Transform::SetLocalRotation);
    });
}

Tween TweenMaker::Spin(Movable target, Vec3 degrees, float seconds) const {
    return Make(owner, target.transform, seconds, [body = target.transform, degrees](const TweenState&) {
        const Quat from = body->LocalRotation();
        // Tweens the angles, since a quaternion cannot tell 720 degrees from none. Multiplying on
        // the right turns about the body's own axes, and working from `from` each time keeps
        // rounding errors from adding up.
        return Between(Vec3(), degrees, [=](Vec3 turn) { body->SetLocalRotation(from * FromEuler(turn)); });
    });
}

Tween TweenMaker::LookAt(Movable target, Vec3 point, float seconds, bool upright) const {
    return Make(owner, target.transform, seconds, [body = target.transform, point, upright](const TweenState&) {
        const Vec3 offset = point - body->Position();
        const Vec3 direction = Normalized(upright ? Flat(offset) : offset);
        const Quat from = body->Rotation();
        // A zero direction, as when the point is at the body itself, leaves the rotation as it is.
        return Arc(from, direction == Vec3() ? from : LookRotation(direction), body, &Transform::SetRotation);
    });
}

Tween TweenMaker::PunchScale(Movable target, Vec3 punch, float seconds, PunchShape shape) const {
    return Swing(owner, target.transform, localScale, PunchOffsets(punch, seconds, shape), seconds);
}

Tween TweenMaker::PunchPosition(Movable target, Vec3 punch, float seconds, PunchShape shape) const {
    return Swing(owner, target.transform, localPosition, PunchOffsets(punch, seconds, shape), seconds);
}

Tween TweenMaker::PunchRotation(Movable target, Vec3 degrees, float seconds, PunchShape shape) const {
    return Swing(owner, target.transform, localEuler, PunchOffsets(degrees, seconds, shape), seconds);
}

// Uses the same channel as PunchPosition, so a shake that interrupts a punch finds its rest value,
// and the other way round.
Tween TweenMaker::ShakePosition(Movable target, Vec3 strength, float seconds, ShakeShape shape) const {
    return Swing(owner, target.transform, localPosition, ShakeOffsets(strength, seconds, shape), seconds);
}

Tween TweenMaker::ShakeRotation(Movable target, Vec3 degrees, float seconds, ShakeShape shape) const {
    return Swing(owner, target.transform, localEuler, ShakeOffsets(degrees, seconds, shape), seconds);
}

Tween TweenMaker::ShakeScale(Movable target, Vec3 strength, float seconds, ShakeShape shape) const {
    return Swing(owner, target.transform, localScale, ShakeOffsets(strength, seconds, shape), seconds);
}

Tween TweenMaker::Jump(Movable target, Vec3 to, float height, int jumps, float seconds) const {
    return Leap(owner, target.transform, worldPosition, to, height, jumps, seconds);
}

Tween TweenMaker::JumpLocal(Movable target, Vec3 to, float height, int jumps, float seconds) const {
    return Leap(owner, target.transform, localPosition, to, height, jumps, seconds);
}

Tween TweenMaker::Follow(Movable target, std::vector<Vec3> points, float seconds, PathShape shape) const {
    return Make(owner, target.transform, seconds, [body = target.transform, points, shape](const TweenState&) mutable {
        const Vec3 start = body->Position();
        // Adds the start unless the first point lies within 0.001 of it, which avoids a first
        // stretch of almost no length. The insert changes the lambda's own copy, hence `mutable`,
        // and happens once because `begin` runs once.
        if (points.empty() || Distance(points.front(), start) > 1e-3f) points.insert(points.begin(), start);
        const Path path = shape == PathShape::Straight ? Path::Straight(points) : Path::CatmullRom(points);
        return Motion{[=](float t) { body->SetPosition(path.PointAt(t * path.TotalLength())); }, path.TotalLength()};
    });
}

}  // namespace duskline
