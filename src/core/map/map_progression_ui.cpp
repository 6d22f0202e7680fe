/*
 * Finds the chapter that holds a level and builds its map from the stored waypoints. Nodes are
 * created first, then labelled and styled, then the dotted curve is drawn, and last the indicator
 * moves to the current node. Positions in the chapter count from 0 and serve as the index for
 * nodes and icons alike.
 */
#include "core/map/map_progression_ui.h"

#include "core/game_manager.h"
#include "core/map/indicator.h"
#include "core/map/ui_progression_data.h"
#include "core/progression/level_progression_manager.h"
#include "engine/math/path.h"
#include "engine/ui/ui_image.h"

namespace duskline {
namespace {

/// The share of each stretch by which the curve's control points reach out.
constexpr float pathRoundness = 0.35f;

}  // namespace

REGISTER_COMPONENT(MapProgressionUI);

void MapProgressionUI::Describe(Fields& fields) {
    fields.Required("uiProgressionData", uiProgressionData);
    fields.Required("nodeTemplate", nodeTemplate);
    fields.Required("dotTemplate", dotTemplate);
    fields.Required("itemHolder", itemHolder);
    fields.Required("pathBuilder", pathBuilder);
    fields.Required("indicator", indicator);
    fields.Required("backgroundImage", backgroundImage);
    fields.Optional("pathSpacing", pathSpacing);
    // At a spacing of 0 the distance in CreatePath would stay 0 and its loop would never end.
    fields.Expect(pathSpacing > 0, "pathSpacing", "must be above 0");
}

void MapProgressionUI::SetProgression(int level, int incrementalLevel) {
    const ProgressionInfo* chapter = uiProgressionData->GetProgressionInfo(level);
    if (!chapter) return;
    const int selectIndex = level - chapter->startLevel;
    backgroundImage->SetSprite(chapter->mapBackground);
    // Level 7 in a chapter that starts at 5 has index 2. With 27 levels won, the chapter's first
    // count is 25, so its nodes read 26, 27 and, for the current one, 28.
    Setup(*chapter, selectIndex, incrementalLevel - selectIndex);
}

ProgressionType MapProgressionUI::GeProgressionType(int index, int select) {
    if (index == select) return ProgressionType::Select;
    return index < select ? ProgressionType::Complete : ProgressionType::Incomplete;
}

void MapProgressionUI::Setup(const ProgressionInfo& info, int selectIndex, int startLevel) {
    CreateItem(info.waypoints);
    const Ref<LevelProgressionManager> levels = GameManager::Instance->levelProgressionManager;
    for (int i = 0; i < std::ssize(items); ++i) {
        const bool isBossLevel = levels->GetLevelType(info.startLevel + i) == LevelType::Boss;
        // Needs an icon for each node, since at() throws when the list is shorter.
        items[i]->Setup(startLevel + i + 1, info.levelIcons.at(i), GeProgressionType(i, selectIndex), isBossLevel);
    }
    CreatePath(info.waypoints);
    indicator->GetTransform()->SetPosition(items.at(selectIndex)->GetTransform()->Position());
    indicator->Show();
}

void MapProgressionUI::CreateItem(const std::vector<Vec2>& waypoints) {
    // The first and last waypoints only lead the path in and out, so 12 waypoints give 10 nodes.
    // Writing i + 1 on the left keeps an empty list from wrapping the unsigned size.
    for (std::size_t i = 1; i + 1 < waypoints.size(); ++i) {
        items.emplace_back(GetNewItem())->GetTransform()->SetLocalPosition(Vec3(waypoints[i], 0));
    }
}

Ref<ProgressionItem> MapProgressionUI::GetNewItem() {
    return Instantiate<ProgressionItem>(nodeTemplate, itemHolder);
}

void MapProgressionUI::CreatePath(const std::vector<Vec2>& waypoints) {
    std::vector<Vec3> points;
    // The lead points are included here, so the dots run on past the first and last nodes.
    for (const Vec2& waypoint : waypoints) points.emplace_back(waypoint, 0);
    const Path path = Path::Bezier(points, pathRoundness);
    for (int i = 0; static_cast<float>(i) * pathSpacing < path.TotalLength(); ++i) {
        // A path 200 long with a spacing of 70 gets dots at 0, 70 and 140. Multiplying by the
        // index keeps rounding errors from adding up.
        const float distance = static_cast<float>(i) * pathSpacing;
        const Ref<Transform> dot = Instantiate(dotTemplate, pathBuilder)->GetTransform();
        dot->SetLocalPosition(path.PointAt(distance));
        dot->SetLocalRotation(RotationBetween(axis::up, path.DirectionAt(distance)));
    }
}

}  // namespace duskline
