/*
 * Finds scene files, has them turned into objects and tracks which scenes are loaded. Load and
 * Unload only queue a request in SceneQueue, whose Step works through the requests in order during
 * the Loading phase and reports through a shared progress value. LoadNow skips the queue and
 * creates at once. The objects belong to SceneGraph, which finds a scene's roots by name when it
 * is unloaded.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/content/content_files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_builder.h"

namespace duskline {
namespace {

const Node* SceneFile(const std::string& name) {
    ContentFiles& files = Use<ContentFiles>();
    for (const std::string& path : files.List("scenes")) {
        // The slash makes the whole file name count: "Menu" finds a path ending in /Menu.yaml but
        // not one ending in /MainMenu.yaml.
        if (path.ends_with("/" + name + ".yaml")) return files.Yaml(path);
    }
    Log::Error(Format("there is no scene \"{}\"", name));
    return nullptr;
}

class SceneQueue final : public Service {
public:
    std::vector<std::string> loaded;
    std::string active;

    SceneOperation Ask(const std::string& name, bool load) {
        return SceneOperation(requests.emplace_back(Request{name, load, std::make_shared<float>(0.0f)}).progress);
    }

    void Create(const std::string& name, std::span<const Blueprint> trees) {
        // Listed before building, so the hooks run below already find the scene loaded.
        loaded.push_back(name);
        SceneGraph& graph = Use<SceneGraph>();
        graph.RefreshActivity(BuildTrees(trees, nullptr, name));
        graph.RunPendingStarts();
    }

    // Unloads go together, so that the scenes of a level can still reach each other while they are destroyed.
    void Step(Phase phase) override {
        if (phase != Phase::Loading) return;
        // Unloading only marks objects for destruction, so it counts as done one step later.
        // Unload A, unload B, load C take three steps: A and B are marked; both reach 1 while C is
        // read and reaches 0.5; C is created and reaches 1.
        for (const auto& progress : std::exchange(unloading, {})) *progress = 1;
        for (; !requests.empty() && !requests.front().load; requests.pop_front()) {
            Unload(requests.front().name);
            unloading.push_back(requests.front().progress);
        }
        if (unloading.empty() && !requests.empty()) AdvanceLoad();
    }

private:
    struct Request {
        std::string name;
        bool load;
        std::shared_ptr<float> progress;
        std::optional<std::vector<Blueprint>> trees;
    };

    void Unload(const std::string& name) {
        if (std::erase(loaded, name) > 0) Use<SceneGraph>().DestroyScene(name);
        // Active() then falls back to the oldest loaded scene.
        if (active == name) active.clear();
    }

    /// One frame reads the file and drops an old copy; the next creates the objects.
    void AdvanceLoad() {
        if (Request& next = requests.front(); !next.trees) {
            const Node* file = SceneFile(next.name);
            Unload(next.name);
            *next.progress = file ? 0.5f : 1.0f;
            if (!file) return requests.pop_front();
            next.trees = Use<Blueprints>().OfScene(*file);
            // Creation waits for the next step, which leaves time for the old copy's objects to be
            // destroyed.
            return;
        }
        // Taken off the queue before Create, whose hooks may ask for more loads; the local keeps
        // the trees and the progress alive meanwhile.
        const Request request = std::move(requests.front());
        requests.pop_front();
        *request.progress = 1;
        Create(request.name, *request.trees);
    }

    std::deque<Request> requests;
    std::vector<std::shared_ptr<float>> unloading;
};

}  // namespace

SceneOperation Scenes::Load(const std::string& name) {
    return Use<SceneQueue>().Ask(name, true);
}

void Scenes::LoadNow(const std::string& name) {
    if (IsLoaded(name)) return Log::Error(Format("the scene \"{}\" is already loaded", name));
    if (const Node* file = SceneFile(name)) Use<SceneQueue>().Create(name, Use<Blueprints>().OfScene(*file));
}

SceneOperation Scenes::Unload(const std::string& name) {
    return Use<SceneQueue>().Ask(name, false);
}

std::vector<std::string> Scenes::Loaded() {
    return Use<SceneQueue>().loaded;
}

bool Scenes::IsLoaded(const std::string& name) {
    return std::ranges::count(Use<SceneQueue>().loaded, name) > 0;
}

const std::string& Scenes::Active() {
    const SceneQueue& queue = Use<SceneQueue>();
    // The reference points into the queue's own strings, so copy it before a load or unload
    // changes them.
    return queue.active.empty() && !queue.loaded.empty() ? queue.loaded.front() : queue.active;
}

void Scenes::SetActive(const std::string& name) {
    if (IsLoaded(name)) Use<SceneQueue>().active = name;
}

void Scenes::RunPendingStarts() {
    Use<SceneGraph>().RunPendingStarts();
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    const auto& roots = Use<SceneGraph>().Roots();
    return {roots.begin(), roots.end()};
}

int Scenes::ObjectCount() {
    return static_cast<int>(Use<SceneGraph>().ObjectCount());
}

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
    std::vector<Transform*> tops;
    for (const SceneObject* root : Use<SceneGraph>().Roots()) tops.push_back(root->GetTransform().Get());
    const Transform* found = FindAmong(tops, path).nearest;
    return found ? found->GetObject() : nullptr;
}

}  // namespace duskline
