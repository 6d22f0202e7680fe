#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace duskline {

/// Whether an object that changes parent stays where it is in the world, or keeps its local values.
enum class Keep { World, Local };

/// An object's place in the tree and in the world. A component that derives from it takes its place on the object.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a rotated child has an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    /// A zero direction changes nothing.
    void SetForward(Vec3 direction, Vec3 up = axis::up);
    void LookAt(Vec3 point, Vec3 up = axis::up) { SetForward(point - Position(), up); }
    /// Turns about its own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    /// Local to world.
    const Mat4& Matrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    /// An axis at scale 0 maps to 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from its last reading whenever Matrix may.
    std::uint32_t Version() const;

    Ref<Transform> Parent() const { return parent; }
    Ref<Transform> Root();
    /// It becomes the last child. With no parent it stays in its scene, as a root.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::World);
    /// True for the ancestor itself, too.
    bool IsWithin(Ref<Transform> ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Transform> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Transform>> Children() const;
    /// The live list, for walks that run no game code.
    const std::vector<Transform*>& ChildList() const { return children; }
    /// The nearest descendant of that name, or at that path of names; empty when there is none.
    Ref<Transform> Find(std::string_view path) const;
    void DestroyChildren();

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

protected:
    /// The local position was set from outside, directly or through the world position.
    virtual void OnPositionSet() {}
    /// The parent changed; for Keep::World the position is set afterwards.
    virtual void OnParentChanged() {}
    /// A child came, went, or changed its place among its siblings.
    virtual void OnChildrenChanged() {}
    /// Moves it without calling OnPositionSet.
    void PlaceAt(Vec3 local);

private:
    friend class SceneGraph;

    void Invalidate();
    void Refresh() const;

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable std::uint32_t worldVersion = 0;
    mutable bool worldStale = true;
};

}  // namespace duskline
