#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/runtime.h"

namespace duskline {

/// An object of a scene or a template, with its templates, params, overrides and copies worked in.
struct Blueprint {
    std::string name;
    SourceLine source;
    /// A map of active, tag, layer, position, rotation and scale.
    Node properties = Node::Map();
    /// Each one's key is its class, and perhaps a number after a space.
    std::vector<Node> components;
    std::vector<Blueprint> children;
};

/// Expands content files into blueprints, and reports their faults.
class Blueprints final : public Service {
public:
    std::vector<Blueprint> OfScene(const Node& file);
    /// With its default params. Null when there is no such template.
    std::shared_ptr<const Blueprint> OfTemplate(const std::string& name);

    /// Notes that a field names the template, so that it is instantiated as it stands.
    void NoteNamed(const std::string& name) { named.insert(name); }
    /// Whether, so far, objects have started from the template but no field has named it.
    bool IsOnlyABase(const std::string& name) const { return bases.contains(name) && !named.contains(name); }

private:
    Blueprint Expand(const std::string& name, const Node& file, const Node* arguments);
    Blueprint BaseOf(const Node& object);
    Blueprint FromObject(const Node& object);
    void AddObjects(const Node& list, std::vector<Blueprint>& objects);
    void AddCopies(const Node& object, std::vector<Blueprint>& objects);
    void Apply(const Node& changes, Blueprint& blueprint);
    void Override(const Node& changes, Blueprint& blueprint);

    std::map<std::string, std::shared_ptr<const Blueprint>> templates;
    std::vector<std::string> expanding;
    std::set<std::string> bases;
    std::set<std::string> named;
};

}  // namespace duskline
