/*
 * Builds every scene and template once and loads every asset, so that their faults get logged.
 * Each tree stands under an inactive root of its own, is shown to the visitor if there is one, and
 * is destroyed before the next is built. The files under "data" come last, because one of them
 * counts as unused only if nothing has read it by then.
 */
#include "engine/content/content_check.h"

#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"

namespace duskline {
namespace {

/// "ui/panel" for "templates/ui/panel.yaml".
std::string AssetName(const std::string& path) {
    // For "templates/ui/panel.yaml" the name starts at 10 and the last dot is at 18, which leaves
    // 8 characters. Without a slash, npos + 1 wraps to 0 and the name starts with the path.
    const auto start = path.find('/') + 1;
    return path.substr(start, path.rfind('.') - start);
}

void CheckTrees(const std::string& name, std::span<const Blueprint> trees, const TreeVisitor& visit) {
    SceneGraph& graph = Use<SceneGraph>();
    const Ref<SceneObject> root = SceneObject::Create("");
    root->SetActive(false);
    BuildTrees(trees, root->GetTransform().Get(), {});
    if (visit) Guarded({}, [&] { visit(name, root); });
    root->DestroyObject();
    // Carries out the destruction now, so that this tree is gone before the next one is built.
    graph.Step(Phase::Destruction);
}

void CheckScenes(const TreeVisitor& visit) {
    std::set<std::string> names;
    for (const std::string& path : Use<ContentFiles>().List("scenes")) {
        const std::string name = std::filesystem::path(path).stem();
        const Node& file = *Use<ContentFiles>().Yaml(path);
        // Only the stem counts, so "scenes/a/Hall.yaml" and "scenes/b/Hall.yaml" clash. The second
        // is reported and still checked.
        if (!names.insert(name).second) file.source.ReportFault("another scene has this name");
        CheckTrees("scenes/" + name, Use<Blueprints>().OfScene(file), visit);
    }
}

void CheckTemplates(const TreeVisitor& visit) {
    Blueprints& blueprints = Use<Blueprints>();
    std::map<std::string, std::shared_ptr<const Blueprint>> templates;
    for (const std::string& path : Use<ContentFiles>().List("templates")) {
        templates[AssetName(path)] = blueprints.OfTemplate(AssetName(path));
    }
    // Checking one template can show that another, though a base, is also instantiated as it stands.
    for (bool checkedAny = true; checkedAny;) {
        // Each pass erases what it has checked, and the loop ends after a pass that checks
        // nothing. What is left then has served only as a base.
        checkedAny = std::erase_if(templates, [&](const auto& entry) {
                         const auto& [name, blueprint] = entry;
                         if (blueprints.IsOnlyABase(name)) return false;
                         CheckTrees("templates/" + name, {blueprint.get(), 1}, visit);
                         return true;
                     }) > 0;
    }
}

void CheckAssets() {
    ContentFiles& files = Use<ContentFiles>();
    for (const detail::AssetKind& kind : AssetStore::Kinds()) {
        for (const std::string& path : files.List(std::string(kind.folder))) {
            Guarded({}, [&] { detail::FindAsset(kind, AssetName(path)); });
        }
    }
    for (const std::string& path : files.List("data")) {
        if (!files.WasRead(path)) files.Yaml(path)->source.ReportFault("nothing uses this file");
    }
}

}  // namespace

void CheckAllContent(const TreeVisitor& visit) {
    Use<AssetStore>().loadsReferences = true;
    CheckScenes(visit);
    CheckTemplates(visit);
    CheckAssets();
}

}  // namespace duskline
