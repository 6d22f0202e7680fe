#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace duskline {

class Component;
class SceneObject;
class Transform;

/// Whether a search of descendants also looks inside inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What a scene object and each of its components can say about that object.
class SceneElement : public Owner {
public:
    Ref<SceneObject> GetObject() const;
    Ref<Transform> GetTransform() const;
    const std::string& Name() const;
    /// "Canvas/Header/Money"
    std::string ObjectPath() const;
    std::string DebugName() const override { return ObjectPath(); }

    /// The object's own switch.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    /// Whether the object and all its ancestors are switched on.
    bool IsActive() const;

    /// Destroys the object and its descendants at the end of the frame, or after a scaled delay. Harmless twice.
    void DestroyObject(float delaySeconds = 0);

    /// The object's first component of that class or interface, or empty.
    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindComponent(Scope::Self, &Is<T>));
    }
    /// Looks at the object itself, then at its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        return dynamic_cast<T*>(FindComponent(ScopeOf(search), &Is<T>));
    }
    /// Looks at the object itself, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        return dynamic_cast<T*>(FindComponent(Scope::Ancestors, &Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Cast<T>(FindComponents(Scope::Self, &Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindComponents(ScopeOf(search), &Is<T>));
    }

protected:
    SceneElement() = default;

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend class SceneGraph;

    enum class Scope { Self, ActiveDescendants, AllDescendants, Ancestors };
    using Filter = bool (*)(Owner*);

    template <class T>
    static bool Is(Owner* candidate) {
        return dynamic_cast<T*>(candidate) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Owner*>& found) {
        std::vector<Ref<T>> refs;
        for (Owner* component : found) refs.push_back(dynamic_cast<T*>(component));
        return refs;
    }
    static Scope ScopeOf(Search search) {
        return search == Search::ActiveOnly ? Scope::ActiveDescendants : Scope::AllDescendants;
    }
    Owner* FindComponent(Scope scope, Filter filter) const;
    std::vector<Owner*> FindComponents(Scope scope, Filter filter) const;
    /// Stops, and says so, at the first component for which `visit` is true.
    bool VisitComponents(Scope scope, const std::function<bool(Owner*)>& visit) const;

    SceneObject* homeObject = nullptr;
};

}  // namespace duskline
