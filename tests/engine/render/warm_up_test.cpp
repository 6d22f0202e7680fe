/*
 * Checks that warming a template does its loading ahead of time without leaving a trace in the
 * scene. The guard template carries a Witness, whose hooks append to one shared static list, and a
 * child with a model. The test warms the template, reads the list, then instantiates it and
 * compares.
 */
#include "engine/render/warm_up.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the hooks that reach it.
class Witness final : public Component {
public:
    static inline std::vector<std::string> heard;

private:
    void OnLoaded() override { heard.emplace_back("loaded"); }
    void OnCreate() override { heard.emplace_back("create"); }
    void OnEnable() override { heard.emplace_back("enable"); }
    void OnStart() override { heard.emplace_back("start"); }
    void OnDestroy() override { heard.emplace_back("destroy"); }
};
REGISTER_COMPONENT(Witness);

class WarmUpTest : public EngineTest {
protected:
    WarmUpTest() {
        // The list is static and outlives a single test, so it starts empty here.
        Witness::heard.clear();
        AddFile("templates/guard.yaml", R"(
Witness: {}
children:
  - {name: Drum, MeshRenderer: {model: props/explosive_barrel}}
)");
    }
};

TEST_F(WarmUpTest, AWarmedTemplateLeavesNothingBehindAndRunsNoHookButLoading) {
    const int objects = Scenes::ObjectCount();
    WarmUp(Asset<Template>::Find("guard"));
    Frames(2);
    // Neither "create" nor "destroy" may appear, although two frames have passed in which a
    // leftover would have shown itself.
    EXPECT_THAT(Witness::heard, ElementsAre("loaded"));
    EXPECT_EQ(Scenes::ObjectCount(), objects);

    // An instance made afterwards is a whole one.
    Witness::heard.clear();
    const Ref<SceneObject> guard = Instantiate(Asset<Template>::Find("guard"));
    Frames();
    EXPECT_THAT(Witness::heard, ElementsAre("loaded", "create", "enable", "start"));
    EXPECT_TRUE(guard->GetInChildren<MeshRenderer>()->model);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace duskline
