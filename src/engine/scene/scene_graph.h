#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {

/// Owns every scene object, and calls the hooks of their components.
class SceneGraph final : public Service {
public:
    /// A dormant object with no hooks run; `scene` counts only when it has no parent.
    SceneObject& NewObject(std::string name, SourceLine source, std::unique_ptr<Transform> transform, Transform* parent,
                           const std::string& scene);
    /// Adds a component without running a hook.
    static void Attach(SceneObject& object, std::unique_ptr<Component> component, SourceLine source = {});
    static void ReadFields(Component& component, const Node& fields, ReadContext& context);
    static void AnnounceLoaded(Component& component);
    /// Sets the switch of a dormant object.
    static void PresetActive(SceneObject& object, bool active) { object.activeSelf = active; }
    static void PresetPosition(Transform& transform, Vec3 position) { transform.PlaceAt(position); }

    /// Brings these trees, as one batch, in line with their switches: runs creation, enable and disable hooks.
    void RefreshActivity(std::span<SceneObject* const> trees);
    void RefreshActivity(SceneObject& tree);
    void Refresh(Component& component);
    void Reparent(Transform& child, Transform* parent);

    void RunPendingStarts();
    void Start(Component& component);

    void Destroy(SceneObject& object);
    void Destroy(Component& component) { doomedComponents.push_back(&component); }
    void DestroyScene(const std::string& name);
    void DestroyEverything();

    const std::vector<SceneObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }

    void Step(Phase phase) override;
    void OnSuspend(bool suspended) override;
    void AnnounceQuit();

private:
    /// The started components that may have a frame hook.
    struct HookList {
        void (Component::*hook)();
        bool Component::*isUsed;
        std::vector<Ref<Component>> components;
    };

    static bool MarkActivity(SceneObject& object, std::vector<Component*>& changed);
    static void Run(HookList& list);
    static void Retire(Component& component);
    static void Retire(SceneObject& object);
    void Link(Transform& child, Transform* parent);
    void Unlink(Transform& child);
    void CarryOutDestruction();
    void Free(SceneObject& object);
    std::vector<Ref<Component>> CreatedComponents() const;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    std::vector<Ref<Component>> pendingStarts;
    std::size_t nextStart = 0;
    HookList physicsHooks{&Component::OnPhysicsStep, &Component::usesPhysicsStep};
    HookList updateHooks{&Component::OnUpdate, &Component::usesUpdate};
    HookList lateHooks{&Component::OnLateUpdate, &Component::usesLateUpdate};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace duskline
