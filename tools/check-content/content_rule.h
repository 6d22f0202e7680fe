#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace duskline {

/// A rule that content must keep. To add one, put a file in rules/ that defines it as a constant:
/// `const ContentRule rule = ForEach<Zone>([](Zone& zone) { if (...) zone.ReportFault("has no cover"); });`
/// A rule reports with ReportFault. Fields are read and OnLoaded has run, but no other hook has.
class ContentRule {
public:
    /// Gets each scene or template, named like "scenes/Level01", under a root object of its own.
    using TreeCheck = std::function<void(const std::string& name, Ref<SceneObject> root)>;

    /// `atEnd` runs once, after every tree: the place for data assets, and for what spans several scenes.
    explicit ContentRule(TreeCheck eachTree, std::function<void()> atEnd = {});

    static void CheckTree(const std::string& name, Ref<SceneObject> root);
    static void CheckAtEnd();
};

/// A rule for every component of a class, active or not, wherever it is.
template <class T>
ContentRule ForEach(std::function<void(T&)> check) {
    return ContentRule([check](const std::string&, Ref<SceneObject> root) {
        for (const Ref<T>& component : root->GetAllInChildren<T>(Search::IncludeInactive)) check(*component);
    });
}

/// A rule for the one scene of that name, whatever folder it is in.
ContentRule ForScene(std::string scene, std::function<void(Ref<SceneObject> root)> check);

/// The line of a list's entry in a file such as "data/levels.yaml", or the file's first.
SourceLine LineOf(const std::string& file, std::string_view list, std::size_t index);

}  // namespace duskline
