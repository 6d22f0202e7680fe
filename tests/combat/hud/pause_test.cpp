/*
 * Starts three kinds of sound in a fight and checks what the mixer does with them when the game
 * stands still, goes on, or is left for home. The fixture reads the mixer in two ways, by what has
 * a level above zero and by what is marked as held. A paused sound must vanish from the first and
 * appear in the second, which tells it from one that has stopped.
 */
#include "combat/camera/camera_controller.h"
#include "core/level/revive_manager.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/ui_button.h"
#include "lobby/settings/setting_menu.h"
#include "support/combat_test.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Gt;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

/// A fight with a loop played by identifier, a loop that an object carries, and the boss's music.
class PauseTest : public CombatTest {
protected:
    // The hum's file is added before the source that names it is spawned. The last half second
    // lets all three sounds get going before a test takes its first reading.
    void SetUp() override {
        AddFile("sounds/hum.yaml", "{seconds: 1, loop: true, layers: [{wave: Sine, pitch: [200], drone: true}]}");
        StartInCover();
        Spawn<SoundSource>("SoundSource: {sound: hum, loop: true}")->Play();
        PlaySound(AudioID::MinigunSpin);
        PlaySound(AudioID::BossMusic);
        RunFor(0.5f);
    }

    /// The sounds that are heard, each with its level.
    static std::map<std::string, float> Heard() {
        std::map<std::string, float> heard;
        for (const Mixer::Heard& playing : Use<Mixer>().Playing()) {
            if (playing.level > 0) heard[playing.sound] = playing.level;
        }
        return heard;
    }
    static std::vector<std::string> Held() {
        std::vector<std::string> held;
        for (const Mixer::Heard& playing : Use<Mixer>().Playing()) {
            if (playing.held) held.push_back(playing.sound);
        }
        return held;
    }
};

TEST_F(PauseTest, EveryStandstillHoldsTheFightSoftensTheMusicAndGoesOnFromThere) {
    // The undisturbed level of the music, read before any standstill; both the softened and the
    // restored level are measured against it.
    const float music = Heard().at("music/boss");
    const struct {
        const char* name;
        std::function<void()> stand, goOn;
    } standstills[] = {
        {"the settings panel", [this] { Game().settingMenu->Show(); }, [this] { Game().settingMenu->Hide(); }},
        {"the revive offer",
         [this] {
             Game().reviveManager->reviveActivateLevelNo = -1;
             GameFlowManager::OnForceDamagePlayer(999);
         },
         [] {
             // Time has to run again as well as the player being revived, so both are done here to
             // end this standstill.
             CameraController::Instance->PauseTime(false);
             GameFlowManager::OnRevive();
         }},
    };
    for (const auto& [name, stand, goOn] : standstills) {
        stand();
        RunFor(1);
        // Nothing but the music may be audible, at 0.4 of its level, while the hum and the spin
        // are still listed as held.
        for (const auto& [sound, level] : Heard()) EXPECT_EQ(sound, "music/boss") << name;
        EXPECT_NEAR(Heard()["music/boss"], 0.4f * music, 0.001f) << name;
        EXPECT_THAT(Held(), IsSupersetOf({"hum", "weapons/minigun_spin"})) << name;
        goOn();
        RunFor(0.5f);
        // The cases run one after another in the same fight, so each must give everything back, or
        // the next one starts from the wrong levels.
        EXPECT_THAT(Heard(), AllOf(Contains(Pair("hum", 1)), Contains(Pair("weapons/minigun_spin", Gt(0))),
                                   Contains(Pair("music/boss", music))))
            << name;
    }
}

TEST_F(PauseTest, GoingHomeFromThePanelSilencesTheFightAtOnce) {
    Game().settingMenu->Show();
    RunFor(1);
    const Ref<Transform> home = Game().settingMenu->GetTransform()->Find("HomeButton");
    ASSERT_TRUE(home);
    home->Get<UiButton>()->Click();
    Frames();
    // An empty list means that the fight's sounds were dropped, not just kept silent, where they
    // could come back later. The boss's music must be gone as well, since only the click may still
    // be heard.
    EXPECT_THAT(Held(), IsEmpty());
    for (const auto& [sound, level] : Heard()) EXPECT_EQ(sound, "ui/click");
}

}  // namespace
}  // namespace duskline
