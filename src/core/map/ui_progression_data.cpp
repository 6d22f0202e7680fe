/*
 * Builds every chapter's map in one go when the data is described, so that later lookups only
 * search the finished list. AddLevels walks the chapters in order and gives each its level range,
 * waypoints, icons and background. One random stream runs through all of them, so a change in the
 * draws for one chapter also changes the maps after it.
 */
#include "core/map/ui_progression_data.h"

#include "economy/trials/trial_data.h"
#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

// How far the path runs on beyond the first and the last level, and how far it strays sideways there.
constexpr float leadInLength = 1000;
constexpr float leadOutLength = 1500;
constexpr float leadStray = 100;

}  // namespace

void EnvironmentIcon::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("icons", icons);
}

Asset<Sprite> EnvironmentIcon::GetSprite() {
    // Three icons come out as 0, 1, 2, 0 and so on. The check for an empty list also prevents a
    // modulo by zero.
    return icons.empty() ? nullptr : icons[iconIndex++ % icons.size()];
}

void LevelIcon::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("icon", icon);
}

void UIProgressionData::Describe(Fields& fields) {
    fields.Required("TrialData", trialData);
    fields.Required("progressionData", progressionData);
    fields.Required("mapPointStartPositionY", mapPointStartPositionY);
    fields.Optional("mapPointSpacing", mapPointSpacing);
    fields.Required("mapPointPositionX", mapPointPositionX);
    fields.Optional("seed", seed);
    fields.Required("environmentIcons", environmentIcons);
    fields.Required("levelIcons", levelIcons);
    if (trialData && progressionData) Setup();
}

const ProgressionInfo* UIProgressionData::GetProgressionInfo(int level) const {
    // The pointer leads into infos, so it does not outlive the next AddLevels, which clears that
    // list.
    return FindFirst(infos, [level](const ProgressionInfo& info) { return info.Exists(level); });
}

Asset<Sprite> UIProgressionData::GetLevelIcon(int levelIndex, LevelType type) const {
    const LevelInfo* level = progressionData->GetLevelInfo(levelIndex);
    // The level list decides what is a boss level, whatever type was passed in.
    if (level && level->IsBossLevel()) return trialData->GetIconForBoss(level->bossType);
    const LevelIcon* entry = FindFirst(levelIcons, [type](const LevelIcon& icon) { return icon.type == type; });
    return entry ? entry->icon : nullptr;
}

void UIProgressionData::Setup() {
    // Starting the turns afresh gives the same backgrounds when the data is described again.
    for (EnvironmentIcon& environment : environmentIcons) environment.iconIndex = 0;
    AddLevels(progressionData->chapterLimit, progressionData->totalLevel + 1);
}

void UIProgressionData::AddLevels(int levelDistance, int maxLevel) {
    RandomStream random(static_cast<std::uint64_t>(seed));
    infos.clear();
    int end = levelDistance;
    for (const EnvironmentType environment : progressionData->chapters) {
        // Only whole chapters are built: with 10 levels each and 25 in total, ranges 0 to 9 and 10
        // to 19 fit, but one ending at 30 does not. A distance below 1 would leave GetWaypoints
        // without a first point.
        if (levelDistance < 1 || end >= maxLevel) return;
        ProgressionInfo& info = infos.emplace_back(ProgressionInfo{environment, end - levelDistance, end - 1});
        info.waypoints = GetWaypoints(levelDistance, random);
        info.levelIcons = GetLevelIcons(info);
        info.mapBackground = GetEnvironmentIcon(environment);
        end += levelDistance;
    }
}

// The wandering stops one full step from the middle, clear of the buttons along the edges.
std::vector<Vec2> UIProgressionData::GetItemPositions(int count, RandomStream& random) const {
    const float stray = mapPointPositionX;
    std::vector<Vec2> positions;
    Vec2 next(random.Float(-stray / 2, stray / 2), mapPointStartPositionY);
    for (int i = 0; i < count; ++i) {
        positions.push_back(next);
        // With a stray of 100, a step of 50 from 80 is held at 100. The next point always lies one
        // spacing further along y.
        next = {std::clamp(next.x + random.Float(-stray, stray), -stray, stray), next.y + mapPointSpacing};
    }
    return positions;
}

std::vector<Vec2> UIProgressionData::GetWaypoints(int count, RandomStream& random) const {
    std::vector<Vec2> points = GetItemPositions(count, random);
    // Calls front() and back(), so at least one level is required. Ten levels give 12 points, with
    // the levels at indices 1 to 10.
    points.insert(points.begin(), points.front() + Vec2(random.Float(-leadStray, leadStray), -leadInLength));
    points.push_back(points.back() + Vec2(random.Float(-leadStray, leadStray), leadOutLength));
    return points;
}

std::vector<Asset<Sprite>> UIProgressionData::GetLevelIcons(const ProgressionInfo& info) const {
    std::vector<Asset<Sprite>> icons;
    for (int level = info.startLevel; level <= info.endLevel; ++level) {
        // A missing icon is still added as null, which keeps each index in step with its level.
        icons.push_back(GetLevelIcon(level, progressionData->GetLevelType(level)));
    }
    return icons;
}

Asset<Sprite> UIProgressionData::GetEnvironmentIcon(EnvironmentType type) {
    EnvironmentIcon* entry = FindFirst(environmentIcons, [type](const auto& icon) { return icon.type == type; });
    return entry ? entry->GetSprite() : nullptr;
}

}  // namespace duskline
