/*
 * Collects checks in one list as ContentRule constants are constructed, then runs the tree checks
 * for each root it is handed and the closing checks at the end. A ContentRule object holds no
 * state: constructing it is what registers the rule.
 */
#include "check-content/content_rule.h"

#include "engine/content/content_files.h"

namespace duskline {
namespace {

struct Rule {
    ContentRule::TreeCheck eachTree;
    std::function<void()> atEnd;
};

// Built on the first call, so constants in other source files can register whatever order they are
// initialized in.
std::vector<Rule>& Rules() {
    static std::vector<Rule> rules;
    return rules;
}

}  // namespace

ContentRule::ContentRule(TreeCheck eachTree, std::function<void()> atEnd) {
    Rules().push_back({std::move(eachTree), std::move(atEnd)});
}

void ContentRule::CheckTree(const std::string& name, Ref<SceneObject> root) {
    for (const Rule& rule : Rules()) {
        if (rule.eachTree) Guarded(root, [&] { rule.eachTree(name, root); });
    }
}

void ContentRule::CheckAtEnd() {
    for (const Rule& rule : Rules()) {
        if (rule.atEnd) Guarded({}, rule.atEnd);
    }
}

ContentRule ForScene(std::string scene, std::function<void(Ref<SceneObject>)> check) {
    return ContentRule([=](const std::string& name, Ref<SceneObject> root) {
        // For "Yard", both "scenes/Yard" and "scenes/a/Yard" match, but "scenes/BackYard" does
        // not, as the slash is part of the ending.
        if (name.starts_with("scenes/") && name.ends_with("/" + scene)) check(root);
    });
}

SourceLine LineOf(const std::string& file, std::string_view list, std::size_t index) {
    const Node* root = Use<ContentFiles>().Yaml(file);
    const Node* entries = root ? root->Find(list) : nullptr;
    if (entries && index < entries->items.size()) return entries->items[index].source;
    return root ? root->source : SourceLine{.file = "data", .line = 1};
}

}  // namespace duskline
