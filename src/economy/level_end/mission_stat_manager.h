#pragma once

#include "economy/level_end/level_complete_info.h"

namespace duskline {

class UiImage;
class UiText;

/// One row of the mission's statistics.
class MissionStat final : public Component {
public:
    void SetStat(const std::string& statName, int count, Asset<Sprite> countIcon);
    void Animate();

private:
    void Describe(Fields& fields) override;

    Ref<Transform> PropHolder;
    Ref<UiText> StatNameText;
    Ref<UiText> CountText;
    Ref<UiImage> CountIcon;
};

/// Lists the level's kills and head shots, one row after the other.
class MissionStatManager final : public Component {
public:
    void Init(const LevelCompleteInfo& info);
    /// Destroys the rows.
    void ResetPanel();

private:
    void Describe(Fields& fields) override;
    Routine SpawnStats(int kills, int headShots);
    void SpawnMissionStat(ResourceType type, int count);

    Asset<Template> rowTemplate;
    Ref<Transform> MissionStatHolder;
    std::vector<Ref<MissionStat>> AllActiveMissionStats;
};

}  // namespace duskline
