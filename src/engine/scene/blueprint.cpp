/*
 * Turns the Node trees of scene and template files into Blueprint trees, working in params, bases,
 * overrides and copies. FromObject gets an object's base from BaseOf, then lays the object's own
 * entries over it with Apply, which goes back through AddObjects for children and Override for
 * inherited descendants. Text is substituted in the Nodes before FromObject reads them, so the
 * later steps know nothing of params or counters. The recursion shares a cache of templates
 * expanded with their defaults, and a stack of the template names now being expanded, which stops
 * circular bases.
 */
#include "engine/scene/blueprint.h"

#include "engine/content/content_files.h"
#include "engine/core/format.h"

namespace duskline {
namespace {

constexpr int mostCopies = 1000;

const Node* TemplateFile(const std::string& name) {
    return Use<ContentFiles>().Yaml("templates/" + name + ".yaml");
}

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.text == "remove";
}

Node Without(Node map, std::string_view key) {
    std::erase_if(map.items, [key](const Node& entry) { return entry.key == key; });
    return map;
}

// Replaces "${name}" inside a longer text. With n = 10, "a${n}b" has its match at 1 and its end at
// 4, becomes "a10b", and the search goes on from 3.
void SubstituteInText(std::string& text, const Node& params) {
    for (auto at = text.find("${"); at != std::string::npos; at = text.find("${", at)) {
        const auto end = text.find('}', at);
        const Node* param = end == std::string::npos ? nullptr : params.Find(text.substr(at + 2, end - at - 2));
        if (param) text.replace(at, end - at + 1, param->text);
        // Stepping over the inserted text keeps a value that itself contains "${" from being
        // expanded again, perhaps without end. An unknown name is stepped over by its "${" alone.
        at += param ? param->text.size() : 2;
    }
}

/// Names that are not among the params stay as they are.
void Substitute(Node& node, const Node& params) {
    SubstituteInText(node.key, params);
    // A text that is nothing but "$name" takes in the whole param node, so a param can pass on a
    // map or a list as well as text.
    const Node* param = node.text.starts_with('$') ? params.Find(std::string_view(node.text).substr(1)) : nullptr;
    if (param) return node.Merge(*param);
    SubstituteInText(node.text, params);
    for (Node& item : node.items) Substitute(item, params);
}

/// A default may use the params before it.
Node ParamsFor(const Node& file, const Node* arguments) {
    Node params = Node::Map();
    if (const Node* declared = file.Find("params")) {
        for (Node param : declared->items) {
            const Node* given = arguments ? arguments->Find(param.key) : nullptr;
            // Params are gathered in declared order, so a default sees the values already chosen.
            // With size: 2 and label: "${size} m", the label is "2 m", or "5 m" when the caller
            // gives size 5. Given values are taken as they are.
            if (!given) Substitute(param, params);
            params.items.push_back(given ? *given : param);
        }
    }
    for (const Node& given : arguments ? std::span(arguments->items) : std::span<const Node>()) {
        if (!params.Find(given.key)) given.source.ReportFault(Format("the template has no param \"{}\"", given.key));
    }
    return params;
}

/// The list that holds a descendant, and its place there.
struct Slot {
    // A list and an index, not a pointer to the object, because a removal has to erase from the
    // list. A slot goes stale as soon as that list changes.
    std::vector<Blueprint>* siblings;
    std::size_t index;
};

// Searches level by level below top, not top itself. The level with the first match is scanned to
// its end, so the caller can tell a unique name from an ambiguous one.
std::vector<Slot> ShallowestNamed(Blueprint& top, const std::string& name) {
    std::vector<Slot> found;
    for (std::vector<Blueprint*> level{&top}; found.empty() && !level.empty();) {
        std::vector<Blueprint*> deeper;
        for (Blueprint* parent : level) {
            for (std::size_t i = 0; i < parent->children.size(); ++i) {
                deeper.push_back(&parent->children[i]);
                if (parent->children[i].name == name) found.push_back({&parent->children, i});
            }
        }
        level = std::move(deeper);
    }
    return found;
}

std::optional<Slot> FindDescendant(Blueprint& top, const Node& changes) {
    std::optional<Slot> slot;
    // "Arm/Hand" takes the shallowest Arm below top, then the shallowest Hand below that Arm. Each
    // step must match exactly one object.
    for (const std::string& name : Split(changes.key, '/')) {
        const auto found = ShallowestNamed(slot ? (*slot->siblings)[slot->index] : top, name);
        if (found.size() != 1) {
            changes.source.ReportFault(
                Format("override: {} object is named \"{}\"", found.empty() ? "no" : "more than one", name));
            return std::nullopt;
        }
        slot = found.front();
    }
    return slot;
}

// Components are matched by their full key. An empty entry adds a component that is not there yet,
// but leaves an existing one unchanged.
void ApplyComponent(const Node& changes, std::vector<Node>& components) {
    const auto old = std::ranges::find(components, changes.key, &Node::key);
    if (old == components.end() && IsRemoval(changes)) {
        changes.source.ReportFault(Format("there is no {} to remove", changes.key));
    } else if (old == components.end()) {
        components.push_back(changes);
    } else if (IsRemoval(changes)) {
        components.erase(old);
    } else if (!changes.IsNull()) {
        old->Merge(changes);
        // Later faults of this component then point to the place that changed it last.
        old->source = changes.source;
    }
}

}  // namespace

std::vector<Blueprint> Blueprints::OfScene(const Node& file) {
    std::vector<Blueprint> objects;
    AddObjects(file, objects);
    return objects;
}

std::shared_ptr<const Blueprint> Blueprints::OfTemplate(const std::string& name) {
    if (const auto found = templates.find(name); found != templates.end()) return found->second;
    // A missing template is not cached, so the next call looks for its file again.
    const Node* file = TemplateFile(name);
    return file ? templates[name] = std::make_shared<Blueprint>(Expand(name, *file, nullptr)) : nullptr;
}

Blueprint Blueprints::Expand(const std::string& name, const Node& file, const Node* arguments) {
    // Apply would otherwise store "params" as a property of the object.
    Node object = Without(file, "params");
    Substitute(object, ParamsFor(file, arguments));
    // The name must be on the stack while FromObject runs, since BaseOf checks it there for nested
    // bases and children.
    expanding.push_back(name);
    Blueprint blueprint = FromObject(object);
    expanding.pop_back();
    // "props/Crate" has its slash at 5, so the name starts at 6: "Crate". Without a slash, npos +
    // 1 wraps to 0 and the whole name is kept.
    if (blueprint.name.empty()) blueprint.name = name.substr(name.rfind('/') + 1);
    return blueprint;
}

Blueprint Blueprints::BaseOf(const Node& object) {
    const Node* from = object.Find("from");
    const Node* arguments = object.Find("with");
    if (arguments && (!from || !arguments->IsMap())) {
        arguments->source.ReportFault("\"with\" is a map of params, and goes beside \"from\"");
        arguments = nullptr;
    }
    if (!from || from->IsNull()) return {};
    const Node* file = TemplateFile(from->text);
    // Looks through the whole stack, so a loop by way of other templates is caught too, as is a
    // child that starts from the template around it.
    const bool isCircular = std::ranges::count(expanding, from->text) > 0;
    if (!file || isCircular) {
        from->source.ReportFault(Format("from: \"{}\" {}", from->text, file ? "contains itself" : "is not a template"));
        return {};
    }
    bases.insert(from->text);
    // The cache holds default expansions alone, so a base with arguments is expanded afresh.
    // Otherwise the cached blueprint is copied, and the caller may change its copy.
    return arguments ? Expand(from->text, *file, arguments) : *OfTemplate(from->text);
}

Blueprint Blueprints::FromObject(const Node& object) {
    if (!object.IsMap()) {
        object.source.ReportFault("expected an object: a map of properties and components");
        return {.source = object.source};
    }
    Blueprint blueprint = BaseOf(object);
    blueprint.source = object.source;
    Apply(object, blueprint);
    return blueprint;
}

void Blueprints::AddObjects(const Node& list, std::vector<Blueprint>& objects) {
    if (!list.IsList() && !list.IsNull()) return list.source.ReportFault("expected a list of objects");
    for (const Node& object : list.items) {
        if (object.Find("copies")) {
            AddCopies(object, objects);
        } else {
            objects.push_back(FromObject(object));
        }
    }
}

void Blueprints::AddCopies(const Node& object, std::vector<Blueprint>& objects) {
    const Node& copies = *object.Find("copies");
    const int count = copies.IsScalar() ? ParseInt(copies.text).value_or(-1) : static_cast<int>(copies.items.size());
    // A list makes one copy for each entry. Text that is no number became -1 and fails here; 0 is
    // valid and adds nothing, and 1000 is the last count accepted.
    if (count < 0 || count > mostCopies || copies.IsMap()) {
        return copies.source.ReportFault("copies: expected a count, or a list of changes");
    }
    const Node shared = Without(object, "copies");
    for (int index = 0; index < count; ++index) {
        Node copy = shared;
        if (copies.IsList()) {
            const Node& changes = copies.items[static_cast<std::size_t>(index)];
            // A bare [x, y, z] is the copy's position.
            changes.IsList() ? copy.Set("position", changes) : copy.Merge(changes);
            copy.source = changes.source;
        }
        Node counters = Node::Map();
        counters.Set("index", {.kind = Node::Kind::Scalar, .text = std::to_string(index), .source = copies.source});
        counters.Set("number",
                     {.kind = Node::Kind::Scalar, .text = std::to_string(index + 1), .source = copies.source});
        // Runs after the entry's changes are merged, so they can use the counters too: "Box
        // ${number}" with copies: 3 gives Box 1 to Box 3, while index runs from 0 to 2. It reaches
        // nested children as well, before any copies of their own are expanded.
        Substitute(copy, counters);
        objects.push_back(FromObject(copy));
    }
}

void Blueprints::Apply(const Node& changes, Blueprint& blueprint) {
    for (const Node& entry : changes.items) {
        if (entry.key == "from" || entry.key == "with" || entry.key == "override" || entry.key == "children") continue;
        if (entry.key == "name") {
            blueprint.name = entry.text;
        } else if (!entry.key.empty() && entry.key.front() >= 'A' && entry.key.front() <= 'Z') {
            ApplyComponent(entry, blueprint.components);
        } else {
            blueprint.properties.Set(entry.key, entry);
        }
    }
    // Overrides come before this object's own children are added, so they reach the descendants
    // that came with the base, and a new child of the same name cannot make a path ambiguous.
    if (const Node* overrides = changes.Find("override")) {
        if (!overrides->IsMap() && !overrides->IsNull()) overrides->source.ReportFault("override: expected a map");
        for (const Node& entry : overrides->items) Override(entry, blueprint);
    }
    if (const Node* children = changes.Find("children")) AddObjects(*children, blueprint.children);
}

void Blueprints::Override(const Node& changes, Blueprint& blueprint) {
    // Looked up anew for each override, as an earlier one may have removed or replaced objects.
    const auto slot = FindDescendant(blueprint, changes);
    if (!slot) return;
    Blueprint& target = (*slot->siblings)[slot->index];
    if (IsRemoval(changes)) {
        slot->siblings->erase(slot->siblings->begin() + static_cast<std::ptrdiff_t>(slot->index));
    } else if (!changes.IsMap() || (changes.Find("with") && !changes.Find("from"))) {
        changes.source.ReportFault("override: expected \"remove\", or changes (\"with\" only beside \"from\")");
    } else if (changes.Find("from")) {
        Blueprint replacement = FromObject(changes);
        // With "from", the old object goes entirely, its components and children included. It
        // keeps its name unless the changes give one, so later paths still find it.
        if (!changes.Find("name")) replacement.name = target.name;
        target = std::move(replacement);
    } else {
        Apply(changes, target);
    }
}

}  // namespace duskline
