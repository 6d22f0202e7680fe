#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace duskline {

/// A folder that is removed with the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// A fresh runtime over the game's content, with a save of its own and a clock that follows the frames.
/// The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    void RunFor(float realSeconds);
    /// False when the condition still does not hold after that long.
    bool RunUntil(const std::function<bool()>& condition, float realSeconds = 30);
    /// Lets the frame's writes be stored, and starts a new runtime on the same save, with no scene loaded.
    void Relaunch();

    /// Adds a content file in memory, such as "templates/crate.yaml"; it lasts until the next Relaunch.
    static void AddFile(const std::string& path, const std::string& text);
    /// Instantiates a template written in place.
    static Ref<SceneObject> Spawn(const std::string& yaml);
    template <class T>
    static Ref<T> Spawn(const std::string& yaml) {
        return Spawn(yaml)->GetInChildren<T>(Search::IncludeInactive);
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    /// The device clock; tests may move it.
    DateTime now;
    TemporaryFolder dataFolder;
    std::unique_ptr<Runtime> runtime;

private:
    void Launch();

    std::vector<std::string> errors;
};

}  // namespace duskline
