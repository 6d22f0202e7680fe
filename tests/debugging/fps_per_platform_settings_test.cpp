/*
 * Checks that an active effect makes the main camera keep opaque colour and depth, and that
 * switching it off restores what that camera had before. The order of spawning and SetActive
 * matters, as it decides which camera the effect takes hold of.
 */
#include "engine/camera/camera.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class FpsPerPlatformSettingsTest : public EngineTest {};

TEST_F(FpsPerPlatformSettingsTest, MakesTheMainCameraKeepColourAndDepthWhileEnabled) {
    // Depth starts on and colour off, so switching back must restore stored values and not just
    // clear both flags.
    const auto camera = Spawn<Camera>("Camera: {requiresDepth: true}");
    const auto effect = Spawn("{active: false, FPS_PerPlatformSettings: {}}");
    effect->SetActive(true);
    EXPECT_TRUE(camera->requiresOpaqueColor);
    EXPECT_TRUE(camera->requiresDepth);

    // Another main camera since then is not the one to put back.
    const auto later = Spawn<Camera>("Camera: {}");
    effect->SetActive(false);
    EXPECT_FALSE(camera->requiresOpaqueColor);
    EXPECT_TRUE(camera->requiresDepth);
    EXPECT_FALSE(later->requiresOpaqueColor);
    EXPECT_FALSE(later->requiresDepth);

    effect->SetActive(true);
    EXPECT_TRUE(later->requiresOpaqueColor);
    EXPECT_TRUE(later->requiresDepth);
}

TEST_F(FpsPerPlatformSettingsTest, WithoutAMainCameraChangesNothing) {
    // The effect is already active before any camera exists, so SetActive(false) has nothing to
    // put back.
    const auto effect = Spawn("FPS_PerPlatformSettings: {}");
    const auto camera = Spawn<Camera>("Camera: {}");
    effect->SetActive(false);
    EXPECT_FALSE(camera->requiresOpaqueColor);
    EXPECT_FALSE(camera->requiresDepth);
}

}  // namespace
}  // namespace duskline
