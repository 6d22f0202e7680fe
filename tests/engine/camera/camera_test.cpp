#include "engine/camera/camera.h"

#include "engine/camera/camera_director.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    const auto camera = Spawn<Camera>("{position: [1, 2, 3], rotation: [20, 90, 0], Camera: {}}");
    const Vec3 point(9, 1, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->WorldToScreen(point);
        EXPECT_GT(pixel.x, Screen::Width() / 2);
        EXPECT_GT(pixel.y, Screen::Height() / 2);
        EXPECT_LT(Distance(camera->ScreenToWorld(pixel), point), 1e-4f);

        const Ray ray = camera->ScreenRay(Vec2(pixel));
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
        const Vec4 clip = camera->GetView().Matrix() * Vec4(point, 1);
        EXPECT_LT(Distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->WorldToViewport(point))), 1e-5f);
        EXPECT_LT(camera->WorldToViewport({-9, 2, 3}).z, 0);
    }
}

class CameraDirectorTest : public EngineTest {
protected:
    CameraDirectorTest() { Frames(); }

    Ref<Transform> eye = Spawn("{Camera: {}, CameraDirector: {blendSeconds: 1}}")->GetTransform();
    Ref<VirtualCamera> first = Spawn<VirtualCamera>("{position: [0, 5, 0], VirtualCamera: {fieldOfView: 40}}");
};

TEST_F(CameraDirectorTest, CutsToTheFirstCameraAndBlendsOnFromWhereItIsInterrupted) {
    EXPECT_EQ(eye->Position(), Vec3(0, 5, 0));
    const auto second = Spawn("{position: [10, 5, 0], VirtualCamera: {fieldOfView: 80}}");
    Frames(30);
    EXPECT_NEAR(eye->Position().x, 5, 0.01f);
    EXPECT_NEAR(eye->Get<Camera>()->fieldOfView, 60, 0.1f);

    second->DestroyObject();
    Frames(2);
    EXPECT_NEAR(eye->Position().x, 5, 0.3f);
    RunFor(1.1f);
    EXPECT_EQ(eye->Position(), Vec3(0, 5, 0));
}

TEST_F(CameraDirectorTest, FollowsOverTheShoulderOrLooksAtItsTarget) {
    first->follow = first->lookAt = Spawn("{position: [0, 1, 0], rotation: [0, 90, 0]}")->GetTransform();
    first->body = VirtualCamera::Body::Shoulder;
    Frames();
    EXPECT_LT(Distance(eye->Position(), {-2, 1, -0.5f}), 1e-4f);
    EXPECT_LT(Angle(eye->Forward(), axis::right), 0.1f);

    first->body = VirtualCamera::Body::Offset;
    first->followOffset = {0, 0, 3};
    first->aimOffset = {0, 3, 0};
    Frames();
    EXPECT_LT(Distance(eye->Position(), {3, 1, 0}), 1e-4f);
    EXPECT_LT(Angle(eye->Forward(), Vec3(-1, 1, 0)), 0.1f);
}

// A wall between the target and where its camera would stand pulls the camera in front of it; other layers, and a
// wall out of the way, leave the camera where it is put.
TEST_F(CameraDirectorTest, ACameraThatWouldStandInsideOrBehindAWallIsPulledInFrontOfIt) {
    eye->Get<CameraDirector>()->keepOutOf = LayerMask::Named({"StaticObstacle"});
    first->follow = Spawn("{position: [0, 1, 0]}")->GetTransform();
    first->body = VirtualCamera::Body::WorldOffset;
    first->followOffset = {0, 0, -4};
    const auto wall = Spawn("{layer: StaticObstacle, position: [0, 1, -2.5], BoxCollider: {size: [4, 4, 1]}}");
    Frames(2);
    EXPECT_NEAR(eye->Position().z, -2 + 0.25f, 0.01f);
    EXPECT_NEAR(eye->Position().y, 1, 0.01f);

    wall->SetLayer(Layer::Named("Ground"));
    RunFor(1);
    EXPECT_LT(Distance(eye->Position(), Vec3(0, 1, -4)), 0.01f);
    wall->SetLayer(Layer::Named("StaticObstacle"));
    wall->GetTransform()->SetPosition({3, 1, -2.5f});
    Frames(2);
    EXPECT_LT(Distance(eye->Position(), Vec3(0, 1, -4)), 0.01f);
}

// A post beside the line of sight, a metre in front of the lens, fills a side of the picture: the camera is drawn in
// until it is out of the picture, and no farther (its corner at x 0.3, z -2 leaves a 64-degree portrait picture 0.855 m
// in front of the lens). Out of the way, or on another layer, the post leaves the camera where it is put, to which it
// lets out again over half a second.
TEST_F(CameraDirectorTest, ACameraIsDrawnInUntilAPostBesideItsLineOfSightLeavesItsPicture) {
    CameraDirector& director = *eye->Get<CameraDirector>();
    director.keepOutOf = LayerMask::Named({"StaticObstacle"});
    director.viewClearance = 1.5f;
    first->follow = Spawn("{position: [0, 1.5, 0]}")->GetTransform();
    first->body = VirtualCamera::Body::WorldOffset;
    first->followOffset = {0, 0.5f, -3.4f};
    first->fieldOfView = 64;
    const auto post = Spawn("{layer: StaticObstacle, BoxCollider: {size: [1, 4, 0.4]}}");
    const auto inView = [&] {
        const Camera& lens = *eye->Get<Camera>();
        int met = 0;
        for (float x = 0.05f; x < 1; x += 0.1f)
            for (float y = 0.05f; y < 1; y += 0.1f) {
                const Ray ray = lens.ViewportRay({x, y});
                if (Physics::CastRay(ray, 1.5f - lens.nearDistance)) ++met;
            }
        return met;
    };
    struct Case {
        const char* what;
        Vec3 at;
        const char* layer;
        bool drawnIn;
    };
    bool wasDrawnIn = false;
    for (const Case& next : {Case{"beside the lens", {0.8f, 1.5f, -2.2f}, "StaticObstacle", true},
                             Case{"farther out", {2.5f, 1.5f, -2.2f}, "StaticObstacle", false},
                             Case{"beside the lens again", {0.8f, 1.5f, -2.2f}, "StaticObstacle", true},
                             Case{"on the ground's layer", {0.8f, 1.5f, -2.2f}, "Ground", false}}) {
        SCOPED_TRACE(next.what);
        post->GetTransform()->SetPosition(next.at);
        post->SetLayer(Layer::Named(next.layer));
        Frames(2);
        if (next.drawnIn) {
            EXPECT_EQ(inView(), 0);
            EXPECT_NEAR(eye->Position().z, -2 - 0.855f, 0.05f);
        } else {
            // Drawn in before, it lets out again gradually rather than springing back.
            if (wasDrawnIn) {
                EXPECT_GT(eye->Position().z, -3.2f);
            }
            RunFor(1);
            EXPECT_LT(Distance(eye->Position(), Vec3(0, 2, -3.4f)), 0.01f);
        }
        wasDrawnIn = next.drawnIn;
    }
}

TEST_F(CameraDirectorTest, AShakeStaysWithinItsAmplitudeAndLeavesNothingBehind) {
    first->noiseAmplitude = 2;
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Frames();
        widest = std::max(widest, Angle(eye->Forward(), axis::forward));
    }
    EXPECT_NEAR(widest, 2, 1);
    first->noiseAmplitude = 0;
    Frames();
    EXPECT_LT(Angle(eye->Forward(), axis::forward), 0.05f);
}

}  // namespace
}  // namespace duskline
