#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace duskline {

/// The transform that a tween moves, given as itself, its object, or any component of that object.
struct Movable {
    template <class T>
    Movable(const Ref<T>& element) : transform(element->GetTransform()) {}
    Movable(const SceneElement* element) : transform(element->GetTransform()) {}

    Ref<Transform> transform;
};

struct PunchShape {
    /// Swings per second, and at least two in all.
    int vibrato = 10;
    /// How far it swings back past the start, 0 to 1.
    float elasticity = 1;
};

struct ShakeShape {
    int vibrato = 10;
    /// Degrees by which each swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

enum class PathShape { Straight, CatmullRom };

/// Makes tweens for an owner: a component's `Tweens()`, or `TweenMaker(this)` in any other Owner.
/// A tween starts on its next update, and reads its start value when its delay ends.
class TweenMaker {
public:
    explicit TweenMaker(Lifetime owner) : owner(owner) {}

    Tween Sequence() const;
    /// A call after a delay. Unlike Component::After it is a tween: it can be tagged, looped and completed.
    Tween DelayedCall(float seconds, Tween::Action action) const;
    /// Calls every so many seconds until killed, the first time after one interval.
    Tween Every(float seconds, Tween::Action action) const;

    /// Hands each value between two fixed ones to `set`.
    Tween Value(float from, float to, float seconds, std::function<void(float)> set) const;
    /// Tweens a property from whatever it is at the start. The target may be left empty.
    template <class T>
    Tween Property(Lifetime target, std::function<std::type_identity_t<T>()> get,
                   std::function<void(std::type_identity_t<T>)> set, T to, float seconds) const;

    Tween Move(Movable target, Vec3 to, float seconds) const;
    Tween MoveLocal(Movable target, Vec3 to, float seconds) const;
    /// One coordinate (0 x, 1 y, 2 z); the others stay free.
    Tween MoveAxis(Movable target, int coordinate, float to, float seconds) const;
    Tween MoveLocalAxis(Movable target, int coordinate, float to, float seconds) const;
    Tween Scale(Movable target, Vec3 to, float seconds) const;
    Tween Scale(Movable target, float to, float seconds) const { return Scale(target, Vec3(to), seconds); }
    Tween ScaleAxis(Movable target, int coordinate, float to, float seconds) const;

    /// To those Euler angles, each the short way round.
    Tween Rotate(Movable target, Vec3 degrees, float seconds) const;
    Tween RotateLocal(Movable target, Vec3 degrees, float seconds) const;
    /// Along the shortest arc.
    Tween Rotate(Movable target, Quat to, float seconds) const;
    Tween RotateLocal(Movable target, Quat to, float seconds) const;
    /// By those angles about its own axes; they may exceed a full turn.
    Tween Spin(Movable target, Vec3 degrees, float seconds) const;
    /// Turns to face a point; when upright, about the vertical only.
    Tween LookAt(Movable target, Vec3 point, float seconds, bool upright = false) const;

    /// Punches and shakes swing about the local value they start from, and end on it.
    Tween PunchScale(Movable target, Vec3 punch, float seconds, PunchShape shape = {}) const;
    Tween PunchScale(Movable target, float punch, float seconds, PunchShape shape = {}) const {
        return PunchScale(target, Vec3(punch), seconds, shape);
    }
    Tween PunchPosition(Movable target, Vec3 punch, float seconds, PunchShape shape = {}) const;
    Tween PunchRotation(Movable target, Vec3 degrees, float seconds, PunchShape shape = {}) const;
    Tween ShakePosition(Movable target, Vec3 strength, float seconds, ShakeShape shape = {}) const;
    Tween ShakeRotation(Movable target, Vec3 degrees, float seconds, ShakeShape shape = {}) const;
    Tween ShakeScale(Movable target, Vec3 strength, float seconds, ShakeShape shape = {}) const;

    /// Moves in that many arcs of that height; linear unless told.
    Tween Jump(Movable target, Vec3 to, float height, int jumps, float seconds) const;
    Tween JumpLocal(Movable target, Vec3 to, float height, int jumps, float seconds) const;
    /// From where it is, through the world points, evenly by distance.
    Tween Follow(Movable target, std::vector<Vec3> points, float seconds,
                 PathShape shape = PathShape::CatmullRom) const;

    // These take any component with the matching pair of accessors.
    template <class T>
    Tween Fade(Ref<T> target, float to, float seconds) const {
        return Property<float>(*target, target, &T::Alpha, &T::SetAlpha, to, seconds);
    }
    template <class T>
    Tween Tint(Ref<T> target, Color to, float seconds) const {
        return Property<Color>(*target, target, &T::GetColor, &T::SetColor, to, seconds);
    }
    template <class T>
    Tween Fill(Ref<T> target, float to, float seconds) const {
        return Property<float>(*target, target, &T::Fill, &T::SetFill, to, seconds);
    }
    template <class T>
    Tween Slide(Ref<T> target, Vec2 to, float seconds) const {
        return Property<Vec2>(*target, target, &T::AnchoredPosition, &T::SetAnchoredPosition, to, seconds);
    }
    /// One coordinate of the anchored position (0 x, 1 y).
    template <class T>
    Tween SlideAxis(Ref<T> target, int coordinate, float to, float seconds) const {
        const auto set = [target, coordinate](float value) {
            Vec2 position = target->AnchoredPosition();
            position[coordinate] = value;
            target->SetAnchoredPosition(position);
        };
        return Property(
            target, [target, coordinate] { return target->AnchoredPosition()[coordinate]; }, set, to, seconds);
    }
    template <class T>
    Tween Resize(Ref<T> target, Vec2 to, float seconds) const {
        return Property<Vec2>(*target, target, &T::Size, &T::SetSize, to, seconds);
    }

private:
    template <class Value, class T, class Getter, class Setter>
    Tween Property(T& object, Lifetime target, Getter get, Setter set, Value to, float seconds) const {
        return Property<Value>(
            target, [&object, get] { return (object.*get)(); }, [&object, set](Value value) { (object.*set)(value); },
            to, seconds);
    }

    Lifetime owner;
};

}  // namespace duskline
