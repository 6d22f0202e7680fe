#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace duskline {

/// A load or an unload that finishes on a later frame.
class SceneOperation {
public:
    SceneOperation() = default;
    explicit SceneOperation(std::shared_ptr<const float> progress) : progress(std::move(progress)) {}

    /// 0 to 1.
    float Progress() const { return progress ? *progress : 1; }
    bool IsDone() const { return Progress() >= 1; }

private:
    std::shared_ptr<const float> progress;
};

/// The scenes in "scenes/NAME.yaml", loaded side by side. Operations are carried out in the order they were asked for.
class Scenes {
public:
    /// An old copy of the scene is unloaded first. A scene that does not exist is an error, and counts as done.
    static SceneOperation Load(const std::string& name);
    /// Creates the scene and runs its creation and start hooks before returning.
    static void LoadNow(const std::string& name);
    /// Harmless when the scene is not loaded.
    static SceneOperation Unload(const std::string& name);

    /// In the order they were loaded.
    static std::vector<std::string> Loaded();
    static bool IsLoaded(const std::string& name);
    /// The scene that new parentless objects join: the one last set, or else the oldest.
    static const std::string& Active();
    static void SetActive(const std::string& name);

    /// Runs every pending start hook now.
    static void RunPendingStarts();

    /// The parentless objects of all scenes, oldest first.
    static std::vector<Ref<SceneObject>> Roots();
    static int ObjectCount();
    /// The nearest object of that name or path from the roots, active or not; for tools and tests.
    static Ref<SceneObject> FindObject(std::string_view path);

    /// Walks every scene: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const Ref<SceneObject>& root : Roots()) {
            if (search == Search::ActiveOnly && !root->IsActive()) continue;
            for (const Ref<T>& found : root->template GetAllInChildren<T>(search)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }
};

}  // namespace duskline
