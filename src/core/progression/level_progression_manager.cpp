/*
 * Stores the player's place as two numbers, a list index that wraps and a win count that does not,
 * and runs the routines that swap scenes behind the loading screen. A level load covers the
 * screen, unloads the old scenes, loads assets and three scenes in turn, and then checks that the
 * result can be played. If it cannot, the lobby opens instead. A single `loading` job holds the
 * running chain, so a new load replaces the old one.
 */
#include "core/progression/level_progression_manager.h"

#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/loading/scene_loader.h"
#include "core/loading/ui_loading_screen.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "engine/content/content_files.h"
#include "engine/save/save_store.h"
#include "toolkit/screen/common_msg_panel.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {

REGISTER_COMPONENT(LevelProgressionManager);

namespace {

constexpr char currentLevelKey[] = "level_system_currentLevel";
constexpr char levelCountKey[] = "level_system_IncrementalCurrentLevel";
constexpr float coverSeconds = 0.1f;

template <class T>
Ref<T> FindInScene(const std::string& scene) {
    // The environment and UI scenes are loaded alongside the level, so a match counts only if its
    // object belongs to the named scene.
    for (const Ref<T>& found : Scenes::FindAll<T>(Search::IncludeInactive)) {
        if (found->GetObject()->SceneName() == scene) return found;
    }
    return nullptr;
}

/// How faults name the scene's file.
std::string SceneFileName(const std::string& scene) {
    ContentFiles& files = Use<ContentFiles>();
    for (const std::string& path : files.List("scenes")) {
        // The leading slash makes the whole file name match: "Level1" does not find
        // "BossLevel1.yaml".
        if (path.ends_with("/" + scene + ".yaml")) return files.NameOf(path);
    }
    return scene;
}

}  // namespace

void LevelProgressionManager::Describe(Fields& fields) {
    fields.Required("SceneLoader", sceneLoader);
    fields.Required("uiLoadingScreen", uiLoadingScreen);
    fields.Required("progressionData", progressionData);
    fields.Required("restartLevel", restartLevel);
    fields.Optional("isDebugger", isDebugger);
    fields.Optional("testLevel", testLevel);
    fields.Required("failedLoadTitle", failedLoadTitle);
    fields.Required("failedLoadText", failedLoadText);
    fields.Required("failedLoadButton", failedLoadButton);
    // The first test keeps `GetLevelInfo` from reading a list that is not there.
    fields.Expect(!progressionData || GetLevelInfo(restartLevel), "restartLevel", "is not in the level list");
}

void LevelProgressionManager::OnCreate() {
    // Both numbers are read before the first screen brings the save's copy up to date, so that the copy takes them
    // together also when the last run was ended between a level's end and its copy.
    Preferences::GetInt(currentLevelKey);
    Preferences::GetInt(levelCountKey);
    // Overwrites both stored numbers, so the saved place is replaced at each start with this
    // switch on.
    if (isDebugger && testLevel > 0) SetLevel(testLevel);
}

// A stored index past the end, as after the list got shorter, reads as `restartLevel`; the stored
// number itself stays. Without a manager there is no list to compare with, and the stored index is
// returned as it is.
int LevelProgressionManager::CurrentLevel() {
    const int stored = std::max(Preferences::GetInt(currentLevelKey), 0);
    const Ref<LevelProgressionManager> manager =
        GameManager::Instance ? GameManager::Instance->levelProgressionManager : nullptr;
    return manager && stored >= manager->totalLevelCount() ? manager->restartLevel : stored;
}

int LevelProgressionManager::IncrementalCurrentLevel() {
    return std::max(Preferences::GetInt(levelCountKey), 0);
}

int LevelProgressionManager::GetCurrentLevelIndex() const {
    return CurrentLevel();
}

int LevelProgressionManager::GetLoopCount() const {
    // With 40 levels, 39 wins give 0 loops and 85 give 2. An empty list gives 0 rather than a
    // division by zero.
    return totalLevelCount() == 0 ? 0 : IncrementalCurrentLevel() / totalLevelCount();
}

LevelType LevelProgressionManager::GetLevelType(int level) const {
    return progressionData->GetLevelType(level < 0 ? LoadedLevelIndex() : level);
}

// Expects the place to have moved on already, so the level won is the one before the current.
// Right after a wrap that is the last in the list: with 40 levels, index 39 and not `restartLevel`
// - 1.
LevelMode LevelProgressionManager::GetFinishedLevelMode() const {
    const bool justWrapped = CurrentLevel() == restartLevel && LoopActive();
    return GetLeveMode((justWrapped ? totalLevelCount() : CurrentLevel()) - 1);
}

// The boss test comes first, so a boss level that closes a chapter is BossLevel, not LastLevel.
// Otherwise indices 0 to 3 give Normal, Mid, Normal and Last, and the pattern repeats every four.
// Below 0 only the loaded level's type is known here, not its place in a chapter, hence
// NormalLevel.
LevelMode LevelProgressionManager::GetLeveMode(int level) const {
    if (GetLevelType(level) == LevelType::Boss) return LevelMode::BossLevel;
    if (level < 0) return LevelMode::NormalLevel;
    if ((level + 1) % levelsPerChapter == 0) return LevelMode::LastLevel;
    return level % 2 == 1 ? LevelMode::MidLevel : LevelMode::NormalLevel;
}

const LevelInfo* LevelProgressionManager::GetLevelInfo(int levelIndex) const {
    return levelIndex >= 0 && levelIndex < totalLevelCount() ? &progressionData->levels[levelIndex] : nullptr;
}

// Needs a list that is not empty, as it divides by its size. With 40 levels, level 43 stores count
// 42 and index 2; a level below 1 is taken as 1.
void LevelProgressionManager::SetLevel(int level) {
    const int count = std::max(level, 1) - 1;
    Preferences::SetInt(currentLevelKey, count % totalLevelCount());
    Preferences::SetInt(levelCountKey, count);
}

// Both numbers must move together. With 40 levels and a `restartLevel` of 5, a win at index 39
// stores index 5 while the count goes on from 39 to 40.
void LevelProgressionManager::SetNextLevelIndex() {
    const int next = CurrentLevel() + 1;
    Preferences::SetInt(levelCountKey, IncrementalCurrentLevel() + 1);
    Preferences::SetInt(currentLevelKey, next < totalLevelCount() ? next : restartLevel);
}

void LevelProgressionManager::LoadLevel(int level, Callback<> onSceneLoadComplete) {
    const LevelInfo* info = progressionData->GetLevelInfo(level);
    // Leaves before anything changes, so a load under way carries on and `loadedLevel` keeps its
    // value.
    if (!info) return;
    // Set before the chain starts, so questions about the loaded level already concern the new one
    // while it loads.
    loadedLevel = level;
    loading.Stop();
    loading = StartRoutine(LevelChain(*info, onSceneLoadComplete));
}

void LevelProgressionManager::LoadNextLevelByForce(Callback<> onSceneLoadComplete) {
    SetNextLevelIndex();
    LoadLevel(onSceneLoadComplete);
}

void LevelProgressionManager::LoadLobby(Callback<> action) {
    loading.Stop();
    loading = StartRoutine(LobbyChain(action));
}

// `level` is a copy held by the routine, so it stays valid across every wait. `onComplete` is
// called only if the level can be played.
Routine LevelProgressionManager::LevelChain(LevelInfo level, Callback<> onComplete) {
    const StepStarter loadAssets = [](Callback<> done) { GameManager::Instance->LoadNecessaryAssets(done); };
    co_await CoverScreen(true);
    co_await MoveBar(0, 0.2f, 0.5f);
    co_await Step(loadAssets);
    co_await LoadScene(TFKSceneLoader::GameplayUIScene, false);
    co_await MoveBar(0.5f, 0.7f, 0.3f);
    co_await LoadScene(level.environmentScene, true);
    co_await MoveBar(0.7f, 1, 0.5f);
    // Counted just before the level's own scene loads, so that earlier errors are not taken for
    // faults in it.
    const int errorsBefore = Log::ErrorCount();
    co_await LoadScene(level.levelScene, false);
    if (!IsPlayable(level, Log::ErrorCount() > errorsBefore)) co_return FallBackToLobby(level);
    uiLoadingScreen->HideLoadingScreen();
    KeepCopyOfWhatWasRead();
    onComplete();
}

// The checks run from the outside in, since each relies on the one before: scenes loaded, services
// and world present, at least one sector, a zone in each.
bool LevelProgressionManager::IsPlayable(const LevelInfo& level, bool faultsReported) const {
    // A scene that is missing or cannot be read has been reported by its loader already.
    if (!Scenes::IsLoaded(level.environmentScene) || !Scenes::IsLoaded(level.levelScene)) return false;
    const auto fault = [&level](std::string_view what) {
        Log::Error(Format("{}: {}", SceneFileName(level.levelScene), what));
        return false;
    };
    const Ref<SectorManager> sectors = FindInScene<SectorManager>(level.levelScene);
    if (!sectors || !FindInScene<LevelManager>(level.levelScene)) {
        // An empty or malformed file reads as empty, and has said so.
        return faultsReported ? false : fault("the scene is not a level: it has no level services or no world");
    }
    if (sectors->allSectors.empty()) return fault("the level has no sector, so no zone to play");
    for (std::size_t i = 0; i < sectors->allSectors.size(); ++i) {
        if (sectors->allSectors[i]->ZoneList.empty()) return fault(Format("sector {} of the level has no zone", i + 1));
    }
    return true;
}

void LevelProgressionManager::FallBackToLobby(const LevelInfo& level) {
    // The player is never left before a level that cannot start: the lobby opens, and says why.
    Log::Warning(Format("level {} ({}) could not be loaded, so the lobby is shown instead", level.levelIndex + 1,
                        level.levelScene));
    GameManager::Instance->LoadLobby(
        {this, [this] { CommonStuffs::Instance->CommonMsg->Show(failedLoadTitle, failedLoadText, failedLoadButton); }});
}

// `loadedLevel` is left alone, so in the lobby it still names the last level loaded.
Routine LevelProgressionManager::LobbyChain(Callback<> onComplete) {
    co_await CoverScreen(false);
    co_await MoveBar(0, 1, 0.5f);
    co_await LoadScene(TFKSceneLoader::LobbyScene, true);
    uiLoadingScreen->HideLoadingScreen();
    KeepCopyOfWhatWasRead();
    onComplete();
}

void LevelProgressionManager::KeepCopyOfWhatWasRead() {
    // The screen's start has read much of the save, which the copy may take now. After a run that was ended between a
    // level's end and its copy, that is what brings the copy up to the level the save is at.
    Use<SaveStore>().KeepCopy();
}

Routine LevelProgressionManager::Step(const StepStarter& start) {
    // The callback ends with this routine, so a step that outlives a cancelled load reports to nobody.
    Owner waiting;
    bool done = false;
    // A step that reports at once is fine: `done` is then set before the loop tests it, and no
    // frame is lost.
    start({&waiting, [&done] { done = true; }});
    while (!done) co_await NextFrame();
}

Routine LevelProgressionManager::CoverScreen(bool showHint) {
    const StepStarter show = [this](Callback<> done) { uiLoadingScreen->ShowLoadingScreen(done, coverSeconds); };
    uiLoadingScreen->ChangeHintTextState(showHint);
    co_await Step(show);
    // Only after the screen has reported that it is shown, so the old scenes do not vanish in
    // plain view.
    sceneLoader->UnloadAllScene();
}

Routine LevelProgressionManager::MoveBar(float from, float to, float seconds) {
    const StepStarter move = [&](Callback<> done) { uiLoadingScreen->DoProgress(from, to, seconds, done); };
    co_await Step(move);
}

// `name` is only a view, so its text must outlive the wait. The level's names do, as they lie in
// the waiting chain's own copy.
Routine LevelProgressionManager::LoadScene(std::string_view name, bool active) {
    const StepStarter load = [&](Callback<> done) { sceneLoader->LoadSceneOnly(std::string(name), done, active); };
    co_await Step(load);
}

}  // namespace duskline
