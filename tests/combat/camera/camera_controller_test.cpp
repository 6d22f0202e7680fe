/*
 * Runs the combat camera in a simulated fight and checks its effect on time, sound and the view.
 * The tests start in cover, act, and let RunFor advance the clock before they read a result, so
 * the durations matter as much as the values. The time scale outlives the camera, which is why its
 * reset is tested too.
 */
#include "combat/camera/camera_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/camera/virtual_camera.h"
#include "lobby/settings/setting_menu.h"
#include "support/combat_test.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

using CameraControllerTest = CombatTest;

TEST_F(CameraControllerTest, APauseHoldsASlowMotionWhichThenRunsItsCourse) {
    StartInCover();
    CameraController& camera = *CameraController::Instance;
    // One of the 1.5 s is spent before the pause. The pause lasts 3 s, far longer than the 0.5 s
    // left, and the scale must stay 0 throughout; the 0.8 s after it then covers the remainder.
    camera.SlowMoForTime(0.1f, 0.03f, 1.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    camera.PauseTime(true);
    RunFor(3);
    EXPECT_EQ(Time::Scale(), 0);
    camera.PauseTime(false);
    RunFor(0.8f);
    EXPECT_EQ(Time::Scale(), 1);

    camera.SlowMoForTime(0.1f, 0.03f, 1.5f);
    RunFor(0.5f);
    camera.DestroyObject();
    Player().DestroyObject();
    Frames();
    EXPECT_EQ(Time::Scale(), 1) << "the next scene must not start slowed";
}

TEST_F(CameraControllerTest, TheSettingsPanelHoldsTheSoundsThatObjectsCarryButPlaysItsOwnTap) {
    AddFile("sounds/hum.yaml", "{seconds: 1, layers: [{wave: Sine, hold: 0.9}]}");
    StartInCover();
    const Ref<SoundSource> engine = Spawn<SoundSource>("SoundSource: {sound: hum}");
    engine->Play();
    RunFor(0.5f);

    Game().settingMenu->Show();
    EXPECT_TRUE(AudioManager::Instance->IsPlaying(AudioID::UIClick));
    RunFor(2);
    EXPECT_TRUE(engine->IsPlaying());
    EXPECT_FALSE(AudioManager::Instance->IsPlaying(AudioID::UIClick)) << "the tap plays out while the game waits";

    Game().settingMenu->Hide();
    // The one-second hum had played 0.5 s when the panel opened. Another 0.4 s brings it to 0.9 s,
    // still playing, and the last 0.2 s carries it past its end.
    RunFor(0.4f);
    EXPECT_TRUE(engine->IsPlaying()) << "it goes on from where it was held";
    RunFor(0.2f);
    EXPECT_FALSE(engine->IsPlaying());
}

TEST_F(CameraControllerTest, StandingUpToFireKeepsTheLineOfSightAndLeavesNoZoomOrShakeBehind) {
    StartInCover();
    RunFor(1);
    const Ref<Transform> eye = CameraController::Instance->CameraTransform();
    const Ref<VirtualCamera> shooting =
        CameraController::Instance->GetVirtualCameraOfType(CameraController::VCamType::Shooting);
    // A fixed point in the world, taken before the eye rises, so that the later angle shows
    // whether the aim still meets it from the new position.
    const Vec3 mark = eye->Position() + eye->Forward() * 12.0f;
    const float designedView = shooting->fieldOfView;

    Press();
    RunFor(1);
    EXPECT_LT(Angle(eye->Forward(), mark - eye->Position()), 0.3f);
    EXPECT_FLOAT_EQ(shooting->fieldOfView, designedView - 12);
    Release();
    RunFor(1);
    EXPECT_FLOAT_EQ(shooting->fieldOfView, designedView);
    EXPECT_EQ(shooting->noiseAmplitude, 0);
}

}  // namespace
}  // namespace duskline
