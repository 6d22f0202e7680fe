#pragma once

#include "core/loading/scene_names.h"
#include "engine/engine.h"
#include "toolkit/foundations/id_creator.h"

namespace duskline {

struct SceneData : PropertyID {
    std::string SceneName;

    void Describe(Fields& fields);
};

/// Loads, unloads and replaces the scenes beside the common one. Unless it says otherwise, an operation cancels those
/// under way, whose callbacks then never come.
class SceneLoader final : public IDCreator {
public:
    /// The scene to unload and the scene to load; either may be empty.
    Event<std::string, std::string> OnSceneLoadStart;
    Event<std::string, std::string> OnSceneReplaced;
    Event<std::string> OnSceneUnloadOnly;
    Event<std::string> OnSceneLoadOnly;

    void LoadSceneOnly(const std::string& scene, Callback<> onComplete = {}, bool active = true,
                       Callback<float> onProgress = {});
    /// Returns at once, and cancels nothing.
    void UnloadScene(const std::string& scene) { Scenes::Unload(scene); }
    /// All but the common scene; they are gone on a later frame.
    void UnloadAllScene();
    bool SceneExists(const std::string& scene) const { return Scenes::IsLoaded(scene); }

    /// Replaces the scene loaded last. Without `force` there must be one.
    void LoadScene(const std::string& scene, bool force, Callback<> onComplete = {});
    /// Cancels nothing.
    void ReplaceScene(const std::string& unload, const std::string& load, bool forceLoad, Callback<> onComplete = {},
                      bool setAsActive = true);
    /// Unloads the scene loaded last.
    void UnloadSceneOnly();
    void ReloadCurrentGameScene();

    // By position in `AllScenes`; past its end they do nothing.
    void LoadSceneOnly(int index);
    void LoadScene(int index, bool force, Callback<> onComplete = {});
    std::optional<std::string> GetSceneName(int index) const;

    /// 0 to 1.
    float CurrentLoadUnloadProgress() const { return LoadUnloadProgress; }

private:
    void Describe(Fields& fields) override;
    void SetIdentifiers() override { IDCreator::SetIdentifiers(AllScenes); }

    std::string CurrentSceneName() const;
    Routine Load(std::string scene, Callback<> onComplete, bool active, Callback<float> onProgress);
    Routine Replace(std::string unload, std::string load, bool forceLoad, Callback<> onComplete, bool active);
    Routine Unload(std::string scene);
    /// Waits for the operation, and shows its progress times `share`, plus `offset`, and at least `floor`.
    Routine Follow(const SceneOperation& operation, float share, float offset, float floor,
                   const Callback<float>& onProgress);

    std::vector<SceneData> AllScenes;
    std::string CommonSceneName = TFKSceneLoader::CommonScene;
    float LoadUnloadProgress = 0;
};

}  // namespace duskline
