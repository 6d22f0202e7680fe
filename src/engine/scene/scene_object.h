#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_element.h"

namespace duskline {

/// A named node of a scene, which holds a transform and other components.
class SceneObject final : public SceneElement {
public:
    ~SceneObject() override;

    /// An empty object, under the parent or else in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    void SetLayerWithDescendants(Layer value);
    /// The name of the scene that it is unloaded with; empty when it outlives all scenes.
    const std::string& SceneName() const;
    /// Makes it a root object that no unload destroys.
    void KeepAcrossScenes();
    /// Whether it will be gone at the end of this frame.
    bool IsBeingDestroyed() const;
    const SourceLine& Source() const { return source; }

    /// Its creation hook runs at once if the object is active.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    /// The transform is the first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Component;
    friend class SceneElement;
    friend class SceneGraph;
    friend class Transform;

    SceneObject();
    void Attach(std::unique_ptr<Component> component);

    std::string name;
    std::string tag;
    Layer layer;
    SourceLine source;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    /// Meaningful on a root object only.
    std::string sceneName;
    bool activeSelf = true;
    bool activeInTree = false;
    bool doomed = false;
};

}  // namespace duskline
