#include "combat/camera/camera_controller.h"
#include "combat/player/player_spawner.h"
#include "core/progression/level_progression_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/camera/virtual_camera.h"
#include "engine/ui/world_text.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using RunViewTest = GameTest;

// Across over up: the widest portrait screen, on which lettering is slowest to leave by the side.
constexpr float widestAspect = 9.0f / 16;
// The share of the upper half of the view below the health bar and the pause button.
constexpr float belowHud = 0.85f;
// About how wide a letter of a sign is, for each metre of its size.
constexpr float letterWidth = 0.6f;

struct Lettering {
    std::string text;
    Vec3 centre;
    float width, height;
};

std::vector<Lettering> LevelLettering() {
    std::vector<Lettering> all;
    for (const Ref<WorldText>& sign : Scenes::FindAll<WorldText>(Search::IncludeInactive)) {
        const float scale = sign->GetTransform()->WorldScale().x;
        const std::string text = sign->PlainText();
        all.push_back({text, sign->GetTransform()->Position(),
                       static_cast<float>(text.size()) * letterWidth * sign->FontSize() * scale,
                       sign->FontSize() * scale});
    }
    return all;
}

// The run camera faces the way, so lettering that rises h metres above it and lies s metres to one side leaves the
// view by that side once s over the distance exceeds the half width; it must do so before h over the distance comes
// near the top, behind the health bar.
void ExpectLeavesBySide(const std::vector<Lettering>& lettering, Vec3 from, Vec3 to, float eye) {
    const Vec2 start(from.x, from.z);
    const Vec2 way = Vec2(to.x, to.z) - start;
    const float length = Length(way);
    const Vec2 along = way / length;
    for (const Lettering& sign : lettering) {
        const Vec2 offset = Vec2(sign.centre.x, sign.centre.z) - start;
        const float ahead = Dot(offset, along);
        const float rise = sign.centre.y + sign.height / 2 - eye;
        if (ahead < 0 || ahead > length || rise <= 0) continue;
        const float sideways = std::abs(along.x * offset.y - along.y * offset.x) - sign.width / 2;
        EXPECT_GT(sideways, rise * widestAspect / belowHud)
            << Format("\"{}\" at ({}, {}, {}), on the way to ({}, {})", sign.text, sign.centre.x, sign.centre.y,
                      sign.centre.z, to.x, to.z);
    }
}

TEST_F(RunViewTest, NoSignPassesBehindTheHudOnTheWayFromZoneToZone) {
    StartGame();
    for (int index = 0; index < Game().levelProgressionManager->totalLevelCount(); ++index) {
        LoadLevel(index);
        SCOPED_TRACE(Format("level {}", index + 1));
        const VirtualCamera& run = *CameraController::Instance->GetVirtualCameraOfType(CameraController::VCamType::Run);
        const float eye = run.follow->Position().y + run.shoulderOffset.y;
        Vec3 from = PlayerSpawner::Instance->GetTransform()->Position();
        const std::vector<Lettering> lettering = LevelLettering();
        for (const Ref<Sector>& sector : SectorManager::Instance->allSectors) {
            for (const Ref<Zone>& zone : sector->ZoneList) {
                const Vec3 to = zone->PlayerCover->CoverPoint->Position();
                ExpectLeavesBySide(lettering, from, to, eye);
                from = to;
            }
        }
    }
}

}  // namespace
}  // namespace duskline
