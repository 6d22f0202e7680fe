/*
 * Answers questions about a scene object through homeObject, so an object and its components give
 * the same answers. Changes of activity and destruction are handed to SceneGraph. The component
 * searches share one recursive walk, VisitComponents, in which the scope decides where it goes
 * after the object itself.
 */
#include "engine/scene/scene_element.h"

#include "engine/scene/scene_graph.h"

namespace duskline {

Ref<SceneObject> SceneElement::GetObject() const {
    return homeObject;
}

Ref<Transform> SceneElement::GetTransform() const {
    return homeObject->transform;
}

const std::string& SceneElement::Name() const {
    return homeObject->name;
}

std::string SceneElement::ObjectPath() const {
    const Ref<Transform> parent = homeObject->transform->Parent();
    return parent ? parent->ObjectPath() + "/" + Name() : Name();
}

void SceneElement::SetActive(bool active) {
    if (std::exchange(homeObject->activeSelf, active) != active) Use<SceneGraph>().RefreshActivity(*homeObject);
}

bool SceneElement::IsActiveSelf() const {
    return homeObject->activeSelf;
}

bool SceneElement::IsActive() const {
    return homeObject->activeInTree;
}

void SceneElement::DestroyObject(float delaySeconds) {
    if (delaySeconds <= 0) return Use<SceneGraph>().Destroy(*homeObject);
    homeObject->transform->After(delaySeconds, [object = homeObject] { object->DestroyObject(); });
}

Owner* SceneElement::FindComponent(Scope scope, Filter filter) const {
    Owner* found = nullptr;
    // The visitor overwrites found for each component it sees, so it ends up null unless the walk
    // stopped on a match.
    VisitComponents(scope,
                    [&](Owner* component) { return (found = filter(component) ? component : nullptr) != nullptr; });
    return found;
}

std::vector<Owner*> SceneElement::FindComponents(Scope scope, Filter filter) const {
    std::vector<Owner*> found;
    VisitComponents(scope, [&](Owner* component) {
        if (filter(component)) found.push_back(component);
        return false;
    });
    return found;
}

bool SceneElement::VisitComponents(Scope scope, const std::function<bool(Owner*)>& visit) const {
    for (const auto& component : homeObject->components) {
        if (visit(component.get())) return true;
    }
    if (scope == Scope::Self) return false;
    if (scope == Scope::Ancestors) {
        const Ref<Transform> parent = homeObject->transform->Parent();
        return parent && parent->VisitComponents(scope, visit);
    }
    // The activity test looks at each child's own switch and not at the starting object, so a
    // search from an inactive object still covers its own components and its switched-on children.
    // any_of stops at the first true, which ends the walk at every level.
    return std::ranges::any_of(homeObject->transform->ChildList(), [&](const Transform* child) {
        return (scope == Scope::AllDescendants || child->IsActiveSelf()) && child->VisitComponents(scope, visit);
    });
}

}  // namespace duskline
