#include "engine/scene/tree_builder.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_graph.h"

namespace duskline {
namespace {

std::map<std::string, detail::ComponentFactory, std::less<>>& Factories() {
    static std::map<std::string, detail::ComponentFactory, std::less<>> factories;
    return factories;
}

class TreeBuilder {
public:
    explicit TreeBuilder(std::string scene) : scene(std::move(scene)) {}

    SceneObject& Create(const Blueprint& blueprint, Transform* parent, Layer parentLayer) {
        std::unique_ptr<Transform> transform = std::make_unique<Transform>();
        std::vector<std::unique_ptr<Component>> others;
        for (const Node& fields : blueprint.components) {
            std::unique_ptr<Component> component = CreateComponent(fields);
            if (!component) continue;
            unread.emplace_back(component.get(), &fields);
            if (!dynamic_cast<Transform*>(component.get())) {
                others.push_back(std::move(component));
            } else {
                transform.reset(static_cast<Transform*>(component.release()));
            }
        }
        SceneObject& object =
            Use<SceneGraph>().NewObject(blueprint.name, blueprint.source, std::move(transform), parent, scene);
        for (auto& component : others) SceneGraph::Attach(object, std::move(component));
        ReadProperties(blueprint.properties, object, parentLayer);
        for (const Blueprint& child : blueprint.children) Create(child, object.GetTransform().Get(), object.GetLayer());
        return object;
    }

    void ReadFields(std::span<Transform* const> tops) {
        {
            const SearchScope scope(tops);
            for (const auto& [component, fields] : unread) {
                if (component) SceneGraph::ReadFields(*component, *fields, context);
            }
        }
        context.LogFaults();
        for (const auto& [component, fields] : unread) {
            if (component) SceneGraph::AnnounceLoaded(*component);
        }
    }

private:
    std::unique_ptr<Component> CreateComponent(const Node& fields) {
        const std::string_view type = std::string_view(fields.key).substr(0, fields.key.find(' '));
        const auto factory = Factories().find(type);
        if (factory != Factories().end()) return factory->second();
        context.Fault(fields, Format("unknown component \"{}\"", type));
        return nullptr;
    }

    void ReadProperties(const Node& properties, SceneObject& object, Layer layer) {
        bool active = true;
        std::string tag;
        Vec3 position;
        Quat rotation;
        Vec3 scale(1);
        Fields fields = Fields::Reader(properties, context);
        fields.Optional("active", active);
        fields.Optional("tag", tag);
        fields.Optional("layer", layer);
        fields.Optional("position", position);
        fields.Optional("rotation", rotation);
        fields.Optional("scale", scale);
        fields.Expect(tag.empty() || IsKnownTag(tag), "tag", "unknown tag");
        fields.Finish();

        SceneGraph::PresetActive(object, active);
        object.SetTag(std::move(tag));
        object.SetLayer(layer);
        Transform& transform = *object.GetTransform();
        SceneGraph::PresetPosition(transform, position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(scale);
    }

    std::string scene;
    ReadContext context;
    /// Fields are read only once the whole tree stands, as they may refer to any of it.
    std::vector<std::pair<Ref<Component>, const Node*>> unread;
};

}  // namespace

bool detail::RegisterComponent(std::string_view name, ComponentFactory factory) {
    const bool isNew = Factories().emplace(name, factory).second;
    if (!isNew) Log::Error(Format("two components are registered as \"{}\"", name));
    return isNew;
}

std::vector<SceneObject*> BuildTrees(std::span<const Blueprint> trees, Transform* parent, const std::string& scene) {
    TreeBuilder builder(scene);
    std::vector<SceneObject*> objects;
    std::vector<Transform*> tops;
    for (const Blueprint& tree : trees) {
        objects.push_back(&builder.Create(tree, parent, Layer()));
        tops.push_back(objects.back()->GetTransform().Get());
    }
    builder.ReadFields(tops);
    return objects;
}

}  // namespace duskline
