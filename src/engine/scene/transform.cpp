#include "engine/scene/transform.h"

#include <limits>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_graph.h"

namespace duskline {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 value) {
    PlaceAt(value);
    OnPositionSet();
}

void Transform::PlaceAt(Vec3 local) {
    if (std::exchange(localPosition, local) != local) Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    localRotation = glm::normalize(value);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) Invalidate();
}

Quat Transform::Rotation() const {
    if (worldStale) Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3()) SetRotation(LookRotation(direction, up));
}

const Mat4& Transform::Matrix() const {
    if (worldStale) Refresh();
    return worldMatrix;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(Inverse(localRotation) * (inParent - localPosition), localScale);
}

std::uint32_t Transform::Version() const {
    if (worldStale) Refresh();
    return worldVersion;
}

Ref<Transform> Transform::Root() {
    return parent ? parent->Root() : this;
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsWithin(this)) throw std::logic_error("an object cannot be its own ancestor");
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Use<SceneGraph>().Reparent(*this, newParent.Get());
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    if (keep == Keep::World) SetPose(position, rotation);
    // Under a parent shrunk to nothing, any local scale looks the same: keep the one it has.
    if (keep == Keep::World && parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0) {
        SetLocalScale(scale / parentScale);
    }
    Use<SceneGraph>().RefreshActivity(*homeObject);
}

bool Transform::IsWithin(Ref<Transform> ancestor) const {
    return this == ancestor.Get() || (parent && parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Format("{} has no child {}", ObjectPath(), index));
    return children[static_cast<std::size_t>(index)];
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {children.begin(), children.end()};
}

Ref<Transform> Transform::Find(std::string_view path) const {
    return FindAmong(children, path).nearest;
}

void Transform::DestroyChildren() {
    for (Transform* child : children) child->DestroyObject();
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    parent->OnChildrenChanged();
}

void Transform::MakeLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// A stale transform has only stale descendants, so the walk can stop there.
void Transform::Invalidate() {
    if (std::exchange(worldStale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

void Transform::Refresh() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        worldMatrix = parent->Matrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    worldStale = false;
    ++worldVersion;
}

}  // namespace duskline
