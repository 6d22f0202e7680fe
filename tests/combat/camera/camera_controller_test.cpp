#include "combat/camera/camera_controller.h"

#include "engine/camera/virtual_camera.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

using CameraControllerTest = CombatTest;

TEST_F(CameraControllerTest, APauseHoldsASlowMotionWhichThenRunsItsCourse) {
    StartInCover();
    CameraController& camera = *CameraController::Instance;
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

TEST_F(CameraControllerTest, StandingUpToFireKeepsTheLineOfSightAndLeavesNoZoomOrShakeBehind) {
    StartInCover();
    RunFor(1);
    const Ref<Transform> eye = CameraController::Instance->CameraTransform();
    const Ref<VirtualCamera> shooting =
        CameraController::Instance->GetVirtualCameraOfType(CameraController::VCamType::Shooting);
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
