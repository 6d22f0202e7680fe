/*
 * Binds a call written in content to an action of a live object, and runs it later. Read splits
 * the text into object path, action name and argument, then asks ActionOn for a match, which it
 * stores together with the lifetime of the action's owner.
 */
#include "engine/scene/bound_call.h"

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

std::pair<Lifetime, Fields::NamedAction> ActionOn(SceneObject& object, std::string_view name) {
    for (const auto& component : object.Components()) {
        if (auto action = component->FindAction(name)) return {component.get(), std::move(action)};
    }
    // Reached when no component has the action, so a component's own SetActive wins. Any argument
    // but "true" deactivates the object.
    if (name != "SetActive") return {};
    return {&object, [&object](const Node& argument) { object.SetActive(argument.text == "true"); }};
}

}  // namespace

void BoundCall::operator()() const {
    // The action may hold a plain reference to its target, so this check has to come first.
    if (target.IsAlive()) Guarded(target, [this] { action(argument); });
}

void Codec<BoundCall>::Read(const Node& node, BoundCall& value, ReadContext& context) {
    if (!context.ExpectScalar(node)) return;
    const auto scalar = [&node](std::string text) {
        return Node{.kind = Node::Kind::Scalar, .text = std::move(text), .source = node.source};
    };
    const auto bracket = node.text.find('(');
    const std::string call = node.text.substr(0, bracket);
    if (bracket != std::string::npos) {
        if (!node.text.ends_with(')')) return context.Fault(node, "a bracket is left open");
        // In "Tabs.Open(2)" the bracket is at 9 and the size is 12, which leaves 12 - 9 - 2 = 1
        // character: "2".
        value.argument = scalar(node.text.substr(bracket + 1, node.text.size() - bracket - 2));
    }

    // Searches the part before the bracket, so a dot in an argument such as 0.5 does not count.
    const auto dot = call.rfind('.');
    const bool namesObject = dot != std::string::npos;
    const std::string name = namesObject ? call.substr(dot + 1) : call;
    Ref<Transform> place;
    Codec<Ref<Transform>>::Read(scalar(namesObject ? call.substr(0, dot) : "."), place, context);
    if (!place) return;
    for (; place && !value.action; place = namesObject ? nullptr : place->Parent()) {
        std::tie(value.target, value.action) = ActionOn(*place->GetObject(), name);
    }
    if (!value.action) context.Fault(node, Format("no component there has the action \"{}\"", name));
}

}  // namespace duskline
