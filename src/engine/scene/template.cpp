#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/content/content_files.h"
#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"

namespace duskline {
namespace {

SceneObject& Build(const Asset<Template>& source, Ref<Transform> parent) {
    return *BuildTrees({&source->GetBlueprint(), 1}, parent.Get(), Scenes::Active()).front();
}

}  // namespace

std::shared_ptr<Template> Template::Load(const std::string& name) {
    if (!Use<ContentFiles>().Exists("templates/" + name + ".yaml")) return nullptr;
    Use<Blueprints>().NoteNamed(name);
    return std::make_shared<Template>(Template{name});
}

const Blueprint& Template::GetBlueprint() {
    if (!blueprint) blueprint = Use<Blueprints>().OfTemplate(name);
    if (!blueprint) throw std::runtime_error(Format("the template \"{}\" is gone", name));
    return *blueprint;
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Ref<Transform> parent) {
    SceneObject& instance = Build(source, parent);
    Use<SceneGraph>().RefreshActivity(instance);
    return &instance;
}

Ref<SceneObject> Instantiate(const Asset<Template>& source, Vec3 position, Quat rotation, Ref<Transform> parent) {
    SceneObject& instance = Build(source, parent);
    instance.GetTransform()->SetPose(position, rotation);
    Use<SceneGraph>().RefreshActivity(instance);
    return &instance;
}

void detail::ThrowMissingComponent(Ref<SceneObject> instance, const std::type_info& type) {
    instance->DestroyObject();
    throw std::logic_error(Format("{}: the template has no {}", instance->Source().Text(), TypeName(type)));
}

}  // namespace duskline
