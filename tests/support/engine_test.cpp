/*
 * Runs the engine one fixed frame at a time, with its own save folder and clock, instead of in
 * real time. RunFor and RunUntil turn seconds into frames, and Frames moves the clock and the
 * runtime together. Logged errors gather in `errors` and become test failures in the destructor,
 * unless TakeErrors has emptied the list.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/content/content_files.h"

namespace duskline {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "duskline-test-XXXXXX";
    // mkdtemp writes the unique name into the pattern itself, so the path is taken from it only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // This overload reports file errors through its argument; an exception leaving a destructor
    // would end the program.
    std::filesystem::remove_all(path, ignored);
}

EngineTest::EngineTest() : now(std::chrono::local_days(std::chrono::year(2030) / 1 / 31) + std::chrono::hours(9)) {
    Log::SetInfoEnabled(false);
    Log::SetErrorSink([this](const std::string& error) { errors.push_back(error); });
    Launch();
}

EngineTest::~EngineTest() {
    // The runtime ends while the sink is still set, so that errors logged during its shutdown also
    // fail the test.
    runtime.reset();
    Log::SetErrorSink({});
    for (const std::string& error : errors) ADD_FAILURE() << "logged: " << error;
}

void EngineTest::Launch() {
    const auto content = ContentFiles::DefaultFolder();
    runtime =
        std::make_unique<Runtime>(RuntimeSettings{.contentFolders = {content.parent_path() / "tests/content", content},
                                                  .dataFolder = dataFolder.Path(),
                                                  .clock = [this] { return now; }});
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Three frames make exactly 50 ms.
        now += std::chrono::milliseconds(Time::Frame() % 3 == 0 ? 16 : 17);
        runtime->Step(frameSeconds);
    }
}

void EngineTest::RunFor(float realSeconds) {
    Frames(RoundToInt(realSeconds / frameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds) {
    // The condition is checked before each frame and again after the last, so one that already
    // holds costs no frame.
    for (int left = RoundToInt(realSeconds / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void EngineTest::Relaunch() {
    Frames();
    runtime.reset();
    Launch();
}

void EngineTest::AddFile(const std::string& path, const std::string& text) {
    Use<ContentFiles>().Add(path, text);
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    // The counter lives as long as the process, so two spawned templates never share a name.
    static int count = 0;
    const std::string name = Format("spawned{}", ++count);
    AddFile("templates/" + name + ".yaml", yaml);
    return Instantiate(Asset<Template>::Find(name));
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

}  // namespace duskline
