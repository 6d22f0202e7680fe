/*
 * Creates objects and answers for state that depends on a whole branch: layer, scene name and
 * pending destruction. Create and Attach add through SceneGraph first and let it run the hooks
 * afterwards. The scene name is read at the root, while destruction is looked up through the
 * ancestors.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace duskline {

SceneObject::SceneObject() {
    homeObject = this;
}

// Last added, first destroyed: the transform outlives the components that sit on it.
SceneObject::~SceneObject() {
    while (!components.empty()) {
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneGraph& graph = Use<SceneGraph>();
    SceneObject& object =
        graph.NewObject(std::move(name), {}, std::make_unique<Transform>(), parent.Get(), Scenes::Active());
    graph.RefreshActivity(object);
    return &object;
}

void SceneObject::SetLayerWithDescendants(Layer value) {
    layer = value;
    for (const Transform* child : transform->ChildList()) child->homeObject->SetLayerWithDescendants(value);
}

const std::string& SceneObject::SceneName() const {
    return transform->Root()->homeObject->sceneName;
}

void SceneObject::KeepAcrossScenes() {
    transform->SetParent({});
    // The name is cleared after the move, because SceneGraph::Reparent writes the old scene's name
    // into the object it moves.
    sceneName.clear();
}

bool SceneObject::IsBeingDestroyed() const {
    const Ref<Transform> parent = transform->Parent();
    // An ancestor's mark counts because it is passed down to descendants only when destruction is
    // carried out.
    return doomed || (parent && parent->homeObject->IsBeingDestroyed());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    SceneGraph::Attach(*this, std::move(component), source);
    // OnLoaded comes before Refresh, which may run OnCreate and OnEnable at once.
    SceneGraph::AnnounceLoaded(added);
    Use<SceneGraph>().Refresh(added);
}

}  // namespace duskline
