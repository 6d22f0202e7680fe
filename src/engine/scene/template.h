#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {

struct Blueprint;

/// A tree of objects in "templates/NAME.yaml", of which any number of instances can be made.
struct Template {
    static constexpr std::string_view folder = "templates";
    static std::shared_ptr<Template> Load(const std::string& name);

    /// Expanded on first use.
    const Blueprint& GetBlueprint();

    std::string name;
    std::shared_ptr<const Blueprint> blueprint;
};

/// Makes an instance with the template's local values, under the parent or else in the active scene.
/// Creation hooks run at once, start hooks before the next frame hook.
Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<Transform> parent = {});
/// The same, placed in the world before any hook runs.
Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position, Quat rotation, Ref<Transform> parent = {});

namespace detail {
[[noreturn]] void ThrowMissingComponent(Ref<SceneObject> instance, const std::type_info& type);
}

/// Gives the component of that class on the instance's root; throws when it has none.
template <class T, class... Placement>
Ref<T> Instantiate(const Asset<Template>& source, Placement... placement) {
    const Ref<SceneObject> instance = Instantiate(source, placement...);
    const Ref<T> component = instance->template Get<T>();
    if (!component) detail::ThrowMissingComponent(instance, typeid(T));
    return component;
}

}  // namespace duskline
