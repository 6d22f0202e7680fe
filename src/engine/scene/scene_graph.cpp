/*
 * Holds the scene objects in one map and takes their components through creation, enabling,
 * starting, frame hooks, disabling and destruction. Objects begin dormant; RefreshActivity marks
 * whole trees first, then calls Refresh on the changed components, which runs creation and enable
 * hooks and queues starts. Start puts a component in the three hook lists that Run goes through.
 * Destroy only marks and queues; CarryOutDestruction runs the remaining hooks and then frees.
 * Hooks may re-enter the graph, so the state flags are set before the hooks are called.
 */
#include "engine/scene/scene_graph.h"

#include "engine/scene/scheduler.h"

namespace duskline {

SceneObject& SceneGraph::NewObject(std::string name, SourceLine source, std::unique_ptr<Transform> transform,
                                   Transform* parent, const std::string& scene) {
    std::unique_ptr<SceneObject> created(new SceneObject);
    SceneObject& object = *created;
    objects.emplace(&object, std::move(created));
    object.name = std::move(name);
    object.source = source;
    object.sceneName = scene;
    object.transform = transform.get();
    Attach(object, std::move(transform), source);
    Link(*object.transform, parent);
    return object;
}

void SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> component, SourceLine source) {
    component->homeObject = &object;
    component->sourceLine = source;
    object.components.push_back(std::move(component));
}

void SceneGraph::ReadFields(Component& component, const Node& node, ReadContext& context) {
    component.sourceLine = node.source;
    context.object = component.homeObject;
    context.field = node.key;
    if (!context.ExpectMap(node)) return;
    Guarded(&component, [&] {
        Fields fields = Fields::Reader(node, context);
        fields.Optional("enabled", component.enabledSelf);
        component.Describe(fields);
        fields.Finish();
    });
}

void SceneGraph::AnnounceLoaded(Component& component) {
    Guarded(&component, [&] { component.OnLoaded(); });
}

bool SceneGraph::MarkActivity(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.transform->parent;
    const bool active = object.activeSelf && (!parent || parent->IsActive());
    // An unchanged object ends the descent, since its children's activity depends only on it and
    // on their own switches.
    if (active == object.activeInTree) return false;
    object.activeInTree = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Transform* child : object.transform->children) MarkActivity(*child->homeObject, changed);
    return !active;
}

void SceneGraph::RefreshActivity(std::span<SceneObject* const> trees) {
    std::vector<Component*> changed;
    bool anyDeactivated = false;
    // All flags in the batch are settled before an enable or disable hook runs, so a hook in one
    // tree sees the final activity of the others. The stable sort then keeps parents ahead of
    // their children within the same HookOrder.
    for (SceneObject* tree : trees) anyDeactivated |= MarkActivity(*tree, changed);
    if (anyDeactivated) Use<Scheduler>().StopRoutinesOfInactiveObjects();
    std::ranges::stable_sort(changed, {}, [](const Component* component) { return component->HookOrder(); });
    for (Component* component : changed) Refresh(*component);
}

void SceneGraph::RefreshActivity(SceneObject& tree) {
    RefreshActivity(std::array{&tree});
}

void SceneGraph::Refresh(Component& component) {
    if (component.wasDestroyed) return;
    // Creation depends on the object's activity alone: a component with enabledSelf false on an
    // active object gets OnCreate here, but neither OnEnable nor a start. live is worked out
    // afterwards because OnCreate may change what it depends on.
    if (component.IsActive() && !std::exchange(component.wasCreated, true)) {
        Guarded(&component, [&] { component.OnCreate(); });
    }
    const bool live = component.IsActive() && component.enabledSelf;
    if (std::exchange(component.liveNow, live) == live) return;
    // A component disabled and enabled again before its start is queued twice; wasStarted makes
    // Start ignore the second entry.
    if (live && !component.wasStarted) pendingStarts.push_back(&component);
    Guarded(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::Reparent(Transform& child, Transform* parent) {
    // SceneName() reads the name from the root, so it must be copied before Unlink cuts the child
    // off. A child that becomes a root then stays in its scene.
    child.homeObject->sceneName = child.homeObject->SceneName();
    Unlink(child);
    Link(child, parent);
    child.Invalidate();
    child.OnParentChanged();
}

void SceneGraph::Link(Transform& child, Transform* parent) {
    child.parent = parent;
    if (!parent) return roots.push_back(child.homeObject);
    parent->children.push_back(&child);
    parent->OnChildrenChanged();
}

void SceneGraph::Unlink(Transform& child) {
    if (Transform* parent = std::exchange(child.parent, nullptr)) {
        std::erase(parent->children, &child);
        parent->OnChildrenChanged();
    } else {
        std::erase(roots, child.homeObject);
    }
}

// The cursor is a member because a start hook may ask for the pending starts itself.
void SceneGraph::RunPendingStarts() {
    // With A, B and C pending, if A's hook calls this again, the inner call starts B and C, clears
    // the list and resets the cursor; the outer loop then compares 0 with 0 and ends.
    while (nextStart < pendingStarts.size()) {
        if (const Ref<Component> component = pendingStarts[nextStart++]) Start(*component);
    }
    pendingStarts.clear();
    nextStart = 0;
}

void SceneGraph::Start(Component& component) {
    // A component skipped because it is disabled keeps wasStarted false, so Refresh queues it
    // again when it is next enabled.
    if (!component.liveNow || component.homeObject->IsBeingDestroyed()) return;
    if (std::exchange(component.wasStarted, true)) return;
    for (HookList* list : {&physicsHooks, &updateHooks, &lateHooks}) list->components.push_back(&component);
    Guarded(&component, [&] { component.OnStart(); });
}

void SceneGraph::Run(HookList& list) {
    // The count is fixed up front, so a component started by a hook during this pass first runs in
    // the next one. Entries that are merely disabled stay in the list.
    const std::size_t count = list.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->liveNow) Guarded(component, [&] { (component->*list.hook)(); });
    }
    std::erase_if(list.components, [&](const Ref<Component>& entry) { return !entry || !(*entry.*list.isUsed); });
}

void SceneGraph::Destroy(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.push_back(&object);
}

void SceneGraph::DestroyScene(const std::string& name) {
    for (SceneObject* root : roots) {
        if (root->sceneName == name) Destroy(*root);
    }
}

void SceneGraph::DestroyEverything() {
    while (!roots.empty()) {
        for (SceneObject* root : roots) Destroy(*root);
        CarryOutDestruction();
    }
}

void SceneGraph::Retire(Component& component) {
    // Setting wasDestroyed first keeps Refresh from running more hooks on the component and makes
    // a second retirement harmless. A component that was never created gets no OnDestroy.
    if (std::exchange(component.wasDestroyed, true)) return;
    if (std::exchange(component.liveNow, false)) Guarded(&component, [&] { component.OnDisable(); });
    if (component.wasCreated) Guarded(&component, [&] { component.OnDestroy(); });
}

// The children are listed after the parent's hooks, which may move some to safety.
void SceneGraph::Retire(SceneObject& object) {
    for (std::size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
    for (const Ref<Transform>& child : object.transform->Children()) {
        // A hook of an earlier sibling may have moved this child elsewhere. Those that remain are
        // queued in their own right, so a later move does not save them.
        if (child->parent != object.transform) continue;
        Use<SceneGraph>().Destroy(*child->homeObject);
        Retire(*child->homeObject);
    }
}

// Every hook runs before anything is freed; a hook may doom more.
void SceneGraph::CarryOutDestruction() {
    std::size_t object = 0;
    std::size_t component = 0;
    while (object < doomedObjects.size() || component < doomedComponents.size()) {
        if (object < doomedObjects.size()) {
            Retire(*doomedObjects[object++]);
        } else {
            Retire(*doomedComponents[component++]);
        }
    }
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        if (!doomed) continue;
        auto& siblings = doomed->homeObject->components;
        const auto entry = std::ranges::find(siblings, doomed.Get(), &std::unique_ptr<Component>::get);
        // The component is moved out first, so its destructor runs after the list has dropped the
        // entry.
        const std::unique_ptr<Component> last = std::move(*entry);
        siblings.erase(entry);
    }
    for (const Ref<SceneObject>& doomed : std::exchange(doomedObjects, {})) {
        if (doomed) Free(*doomed);
    }
}

void SceneGraph::Free(SceneObject& object) {
    while (!object.transform->children.empty()) Free(*object.transform->children.back()->homeObject);
    Unlink(*object.transform);
    // Extracting removes the map entry first; the object is destroyed when the node goes out of
    // scope.
    const auto last = objects.extract(&object);
}

void SceneGraph::Step(Phase phase) {
    switch (phase) {
        case Phase::Starts: return RunPendingStarts();
        case Phase::Physics: return Run(physicsHooks);
        // Starts run first, so that newly live components join the hook list before this pass.
        case Phase::Update: RunPendingStarts(); return Run(updateHooks);
        case Phase::LateUpdate: RunPendingStarts(); return Run(lateHooks);
        case Phase::Destruction: return CarryOutDestruction();
        default: return;
    }
}

std::vector<Ref<Component>> SceneGraph::CreatedComponents() const {
    std::vector<Ref<Component>> created;
    for (const SceneObject* root : roots) {
        for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
            if (component->wasCreated) created.push_back(component);
        }
    }
    return created;
}

void SceneGraph::OnSuspend(bool suspended) {
    for (const Ref<Component>& component : CreatedComponents()) {
        Guarded(component, [&] { component->OnSuspend(suspended); });
    }
}

void SceneGraph::AnnounceQuit() {
    for (const Ref<Component>& component : CreatedComponents()) Guarded(component, [&] { component->OnQuit(); });
}

}  // namespace duskline
