/*
 * Runs scene changes as routines that announce the change, pause, start the engine's operation,
 * follow its progress in LoadUnloadProgress, pause again and report the end. LoadScene,
 * LoadSceneOnly and UnloadSceneOnly stop the routines under way before they start their own, while
 * ReplaceScene leaves them running. The scene taken as current is the last one loaded that is not
 * the common scene.
 */
#include "core/loading/scene_loader.h"

#include <stdexcept>

namespace duskline {

REGISTER_COMPONENT(SceneLoader);

namespace {

// Real seconds around each operation, which give the loading screen time to be drawn.
constexpr float leadSeconds = 0.15f;
constexpr float settleSeconds = 0.1f;
constexpr float leastLoadProgress = 0.2f;

// A name made up of blanks alone counts as missing.
void RequireName(const std::string& scene, std::string_view role) {
    if (Trim(scene).empty()) throw std::invalid_argument(Format("SceneLoader: {} is not valid", role));
}

}  // namespace

void SceneData::Describe(Fields& fields) {
    fields.Required("identifier", identifier);
    fields.Required("SceneName", SceneName);
}

void SceneLoader::Describe(Fields& fields) {
    fields.Optional("AllScenes", AllScenes);
    fields.Optional("CommonSceneName", CommonSceneName);
}

void SceneLoader::LoadSceneOnly(const std::string& scene, Callback<> onComplete, bool active,
                                Callback<float> onProgress) {
    StopRoutines();
    StartRoutine(Load(scene, onComplete, active, onProgress));
}

void SceneLoader::UnloadAllScene() {
    StopRoutines();
    for (const std::string& scene : Scenes::Loaded()) {
        if (scene != CommonSceneName) Scenes::Unload(scene);
    }
}

void SceneLoader::LoadScene(const std::string& scene, bool force, Callback<> onComplete) {
    StopRoutines();
    ReplaceScene(CurrentSceneName(), scene, force, onComplete);
}

void SceneLoader::ReplaceScene(const std::string& unload, const std::string& load, bool forceLoad,
                               Callback<> onComplete, bool setAsActive) {
    // Trimmed here so that a blank name becomes empty, which is what the tests in Replace look for
    // when they decide whether there is anything to unload.
    StartRoutine(Replace(std::string(Trim(unload)), load, forceLoad, onComplete, setAsActive));
}

void SceneLoader::UnloadSceneOnly() {
    StopRoutines();
    StartRoutine(Unload(CurrentSceneName()));
}

void SceneLoader::ReloadCurrentGameScene() {
    // The same name is unloaded and then loaded again. If only the common scene is loaded the name
    // is empty, and Replace rejects it even with force.
    LoadScene(CurrentSceneName(), true);
}

void SceneLoader::LoadSceneOnly(int index) {
    if (const auto scene = GetSceneName(index)) LoadSceneOnly(*scene);
}

void SceneLoader::LoadScene(int index, bool force, Callback<> onComplete) {
    if (const auto scene = GetSceneName(index)) LoadScene(*scene, force, onComplete);
}

std::optional<std::string> SceneLoader::GetSceneName(int index) const {
    if (index < 0 || index >= std::ssize(AllScenes)) return std::nullopt;
    return AllScenes[index].SceneName;
}

std::string SceneLoader::CurrentSceneName() const {
    std::vector<std::string> scenes = Scenes::Loaded();
    // Keeps the common scene from being taken for the current one: if the list holds the common
    // scene, A and B in that order, the result is B.
    std::erase(scenes, CommonSceneName);
    return scenes.empty() ? std::string() : scenes.back();
}

// The strings and callbacks are taken by value because the routine goes on after its caller has
// returned, when references to the arguments could dangle.
Routine SceneLoader::Load(std::string scene, Callback<> onComplete, bool active, Callback<float> onProgress) {
    OnSceneLoadStart.Raise({}, scene);
    LoadUnloadProgress = 0;
    co_await RealSeconds(leadSeconds);
    const SceneOperation loading = Scenes::Load(scene);
    co_await Follow(loading, 1, 0, leastLoadProgress, onProgress);
    // Waits until Follow has returned, since a scene has to be loaded before it can be made
    // active.
    if (active) Scenes::SetActive(scene);
    co_await RealSeconds(settleSeconds);
    onComplete();
    OnSceneLoadOnly.Raise(scene);
}

Routine SceneLoader::Replace(std::string unload, std::string load, bool forceLoad, Callback<> onComplete, bool active) {
    OnSceneLoadStart.Raise(unload, load);
    LoadUnloadProgress = 0;
    // A scene to load is required in either case, a scene to unload only without force.
    RequireName(load, "SceneToLoad");
    if (!forceLoad) RequireName(unload, "SceneToUnload");
    if (unload.empty()) Log::Info("SceneLoader: SceneToUnload is not valid. Still loading the desired scene.");

    const Callback<float> unheard;
    const float unloadShare = unload.empty() ? 0 : 0.5f;
    co_await RealSeconds(leadSeconds);
    const SceneOperation unloading = unload.empty() ? SceneOperation() : Scenes::Unload(unload);
    // The old scene is fully unloaded before the new one starts to load. With nothing to unload
    // the share is 0, so this step leaves the progress at 0.
    co_await Follow(unloading, unloadShare, 0, 0, unheard);
    co_await RealSeconds(leadSeconds);
    const SceneOperation loading = Scenes::Load(load);
    // After an unload the load fills the upper half: at 40 percent it shows 0.5 + 0.4 * 0.5 = 0.7.
    // Without one it has the whole range, and only then does the floor matter, lifting 0.1 to 0.2.
    co_await Follow(loading, 1 - unloadShare, unloadShare, leastLoadProgress, unheard);

    if (active) Scenes::SetActive(load);
    co_await RealSeconds(settleSeconds);
    // The caller's callback runs before the event, so it has finished when the listeners hear of
    // the replacement.
    onComplete();
    OnSceneReplaced.Raise(unload, load);
}

Routine SceneLoader::Unload(std::string scene) {
    OnSceneLoadStart.Raise(scene, {});
    LoadUnloadProgress = 0;
    RequireName(scene, "SceneToUnload");
    const Callback<float> unheard;
    co_await RealSeconds(leadSeconds);
    const SceneOperation unloading = Scenes::Unload(scene);
    co_await Follow(unloading, 0.5f, 0, 0, unheard);
    co_await RealSeconds(settleSeconds);
    OnSceneUnloadOnly.Raise(scene);
}

Routine SceneLoader::Follow(const SceneOperation& operation, float share, float offset, float floor,
                            const Callback<float>& onProgress) {
    while (true) {
        // Progress is published before the test for completion, so the final value is reported
        // too, even when the operation is done on the first pass.
        LoadUnloadProgress = std::max(offset + operation.Progress() * share, floor);
        onProgress(LoadUnloadProgress);
        if (operation.IsDone()) co_return;
        co_await NextFrame();
    }
}

}  // namespace duskline
