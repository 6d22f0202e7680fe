#pragma once

#include "core/progression/level_progression_data.h"
#include "engine/engine.h"

namespace duskline {

class SceneLoader;
class UILoadingScreen;

/// Keeps the player's place in the campaign, and loads levels and the lobby behind the loading screen.
class LevelProgressionManager final : public Component {
public:
    /// The index into the level list, which wraps to `restartLevel`.
    static int CurrentLevel();
    /// The campaign levels won so far, which never wraps.
    static int IncrementalCurrentLevel();
    /// The level count plus one: what the player reads, and what level gates compare with.
    static int LevelNumber() { return IncrementalCurrentLevel() + 1; }

    int GetCurrentLevelIndex() const;
    int GetIncreamentalLevelIndex() const { return IncrementalCurrentLevel(); }
    int GetChapterNo() const { return ChapterOf(IncrementalCurrentLevel()); }
    int totalLevelCount() const { return static_cast<int>(progressionData->levels.size()); }
    /// Whether, and how often, the whole list has been played through.
    bool LoopActive() const { return IncrementalCurrentLevel() >= totalLevelCount(); }
    int GetLoopCount() const;

    /// The list index of the level loaded last, which a boss rush chooses apart from the campaign; until a level
    /// loads, the current one.
    int LoadedLevelIndex() const { return loadedLevel < 0 ? CurrentLevel() : loadedLevel; }
    /// By list index; a level below 0 stands for the level loaded last.
    LevelType GetLevelType(int level) const;
    LevelType LoadedLevelType() const { return GetLevelType(LoadedLevelIndex()); }
    /// Of the level at that index.
    LevelMode GetLeveMode(int level) const;
    LevelMode GetLeveMode(bool) const = delete;
    LevelMode GetCurrentLevelMode() const { return GetLeveMode(CurrentLevel()); }
    /// Of the level won last, also when the list has just wrapped.
    LevelMode GetFinishedLevelMode() const;
    /// By list position; null past the end.
    const LevelInfo* GetLevelInfo(int levelIndex) const;
    const LevelInfo* CurrentLevelInfo() const { return GetLevelInfo(GetCurrentLevelIndex()); }

    /// Jumps to a level number, from 1.
    void SetLevel(int level);
    void SetNextLevelIndex();

    /// A load that is under way gives way to the new one. A level that is not listed is ignored.
    void LoadLevel(int level, Callback<> onSceneLoadComplete = {});
    void LoadLevel(Callback<> onSceneLoadComplete = {}) { LoadLevel(GetCurrentLevelIndex(), onSceneLoadComplete); }
    void LoadNextLevelByForce(Callback<> onSceneLoadComplete = {});
    void LoadLobby(Callback<> action = {});
    bool IsLoading() const { return loading.IsRunning(); }

    // Shorthands. All but `NextLevel` leave the place in the campaign as it is: a win has moved it on already.
    void GoToLobby() { LoadLobby(); }
    void Load() { LoadLevel(); }
    void Reload() { LoadLevel(); }
    void ReloadLevel(Callback<> onSceneLoadComplete) { LoadLevel(onSceneLoadComplete); }
    void LoadNextLevel(Callback<> onSceneLoadComplete) { LoadLevel(onSceneLoadComplete); }
    void NextLevel() { LoadNextLevelByForce(); }

    Ref<SceneLoader> sceneLoader;
    Ref<UILoadingScreen> uiLoadingScreen;
    Asset<LevelProgressionData> progressionData;

private:
    using StepStarter = std::function<void(Callback<>)>;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    Routine LevelChain(LevelInfo level, Callback<> onComplete);
    Routine LobbyChain(Callback<> onComplete);
    /// Whether the level's scenes loaded, and hold a level with a zone in each sector. Reports what they lack, unless
    /// faults were reported while they loaded.
    bool IsPlayable(const LevelInfo& level, bool faultsReported) const;
    void FallBackToLobby(const LevelInfo& level);
    static void KeepCopyOfWhatWasRead();
    /// Starts a step that reports by callback, and waits for it.
    Routine Step(const StepStarter& start);
    Routine CoverScreen(bool showHint);
    Routine MoveBar(float from, float to, float seconds);
    Routine LoadScene(std::string_view name, bool active);

    /// The list index that follows the last level.
    int restartLevel = 0;
    bool isDebugger = false;
    int testLevel = 0;
    int loadedLevel = -1;
    std::string failedLoadTitle;
    std::string failedLoadText;
    std::string failedLoadButton;
    Job loading;
};

}  // namespace duskline
