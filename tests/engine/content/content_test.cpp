/*
 * Loads templates, data assets and scenes from files the tests add, and checks the objects built
 * or the errors logged. TestCharge and FuseData each list their fields in Describe, through which
 * the YAML reaches them, so one template can exercise references, nested data, params and bound
 * calls together. The fixture's constructor puts down the shared files before each test body runs.
 */
#include "support/engine_test.h"

namespace duskline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The gap in the values means a name has to map to its own value and not to its position in the
// list.
enum class FuseKind { Quick, Slow = 5 };

struct FuseData {
    float seconds = 0;
    FuseKind kind = FuseKind::Quick;

    void Describe(Fields& fields) {
        fields.Required("seconds", seconds);
        fields.Optional("kind", kind);
    }
};

class TestCharge final : public Component {
public:
    Ref<Transform> lamp;
    Asset<FuseData> fuse;
    int power = 0;
    // Filled from text such as "Charge1.Boost(4)", which names an object, an action listed in its
    // Describe, and the argument.
    BoundCall onBlast;

private:
    void Describe(Fields& fields) override {
        fields.Required("lamp", lamp);
        fields.Optional("fuse", fuse);
        fields.Optional("power", power);
        fields.Optional("onBlast", onBlast);
        fields.Action("Boost", this, &TestCharge::Boost);
    }
    void Boost(int amount) { power += amount; }
};
REGISTER_COMPONENT(TestCharge);

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        AddFile("data/fuse.yaml", "{seconds: 2, kind: Slow}");
        // Takes everything from the other fuse but the seconds, so its kind is Slow.
        AddFile("data/short_fuse.yaml", "{from: fuse, seconds: 1}");
        AddFile("templates/charge.yaml", R"(
params: {power: 3}
TestCharge: {lamp: Lamp, power: $power, fuse: fuse}
children: [{name: Case, children: [{name: Lamp}, {name: Label}]}])");
    }
};

TEST_F(ContentTest, InstancesTakeParamsAndOverridesAndKeepTheirReferencesToThemselves) {
    // The delimiter is needed because the text contains a parenthesis followed by a quote, which
    // would end a plain raw string. The outer Lamp is a decoy: each charge must find the Lamp
    // inside itself.
    const auto charges = Spawn(R"yaml(
children:
  - {name: Lamp}
  - name: "Charge${number}"
    from: charge
    copies:
      - [1, 0, 0]
      - with: {power: 9}
        TestCharge: {fuse: short_fuse, onBlast: "Charge1.Boost(4)"}
        override: {Case/Lamp: {scale: 2}, Label: remove})yaml")
                             ->GetAllInChildren<TestCharge>();
    ASSERT_EQ(charges.size(), 2U);
    for (const auto& charge : charges) EXPECT_TRUE(charge->lamp->IsWithin(charge->GetTransform()));
    EXPECT_EQ(charges[0]->GetTransform()->Position(), Vec3(1, 0, 0));
    EXPECT_EQ(charges[0]->lamp->LocalScale(), Vec3(1));
    // Only the second copy is overridden. The change must not reach the first copy through the
    // template they share.
    EXPECT_EQ(charges[1]->lamp->LocalScale(), Vec3(2));
    EXPECT_FALSE(charges[1]->GetTransform()->Find("Label"));
    EXPECT_EQ(charges[1]->power, 9);
    EXPECT_EQ(charges[1]->fuse->seconds, 1);
    EXPECT_EQ(charges[1]->fuse->kind, FuseKind::Slow);
    // The call bound on the second charge acts on the first, whose power was the template's
    // default: 3 + 4 = 7.
    charges[1]->onBlast();
    EXPECT_EQ(charges[0]->power, 7);
}

TEST_F(ContentTest, EveryFaultNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"TestCharge: {lamp: ., powder: 1}", "unknown field \"powder\""},
        {"TestCharge: {}", "\"lamp\" is required"},
        {"TestCharge: {lamp: Nowhere}", "lamp: no object is named \"Nowhere\""},
        {"TestCharge: {lamp: B}\nchildren: [{name: B}, {name: B}]", "lamp: more than one"},
        {"TestCharge: {lamp: ., power: 1.5}", "power: \"1.5\" is not a whole number"},
        {"TestCharge: {lamp: ., fuse: lost}", "fuse: there is no \"lost\""},
        {"TestCharge: {lamp: ., fuse: {seconds: 1, kind: Wet}}", "kind: \"Wet\" is none of Quick, Slow"},
        {"TestCharge: {lamp: ., onBlast: Sing}", "onBlast: no component there has the action \"Sing\""},
        {"Gramophone: {}", "unknown component \"Gramophone\""},
        {"position: [1, 2]", "position: expected 3 numbers"},
        {"layer: Attic", "unknown layer"},
        {"from: lost", "\"lost\" is not a template"},
        {"children: [{from: faulty}]", "contains itself"},
        {"with: {colour: 1}\nfrom: charge", "no param \"colour\""},
        {"override: {Ghost: {scale: 2}}", "no object is named \"Ghost\""},
        {"children: 4", "expected a list"},
        {"name: B", "\"name\" is given twice"},
    };
    for (const auto& [line, message] : cases) {
        // Each case writes different text under the same file name, so it starts from a fresh
        // launch and not from what the last case loaded.
        Relaunch();
        AddFile("templates/charge.yaml", "name: Charge");
        AddFile("templates/faulty.yaml", std::string("name: A\n") + line);
        Instantiate(Asset<Template>::Find("faulty"));
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr("templates/faulty.yaml:2: "), HasSubstr(message))));
    }
}

// An empty level would load as nothing and leave the screen black.
TEST_F(ContentTest, AnEmptySceneIsAFaultOfItsFile) {
    AddFile("scenes/deep/Hollow.yaml", "# to be laid out\n");
    // The file holds only a comment, which counts as empty. The scene is found by its bare name
    // though it lies in a subfolder.
    Scenes::LoadNow("Hollow");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/deep/Hollow.yaml:1: the file is empty")));
}

TEST_F(ContentTest, AnAssetsFirstLoadCompletesLaterAndOutlivesItsRelease) {
    const AssetReference<FuseData> reference{"fuse"};
    const Owner owner;
    std::vector<Asset<FuseData>> delivered;
    const Callback<Asset<FuseData>> keep{&owner, [&](Asset<FuseData> asset) { delivered.push_back(asset); }};
    reference.Load(keep);
    reference.Load(keep);
    // Even a load that could finish at once must not call back from inside Load the first time.
    // Both requests are answered by the next frame.
    EXPECT_TRUE(delivered.empty());
    Frames();
    reference.Load(keep);
    // The third load found the asset ready and called back at once, as no frame ran in between.
    // All three deliveries are the same asset.
    EXPECT_THAT(delivered, ElementsAre(delivered[0], delivered[0], delivered[0]));
    reference.Release();
    // The delivered handle stays usable after the reference lets go.
    EXPECT_EQ(delivered[0]->seconds, 2);
}

}  // namespace
}  // namespace duskline
