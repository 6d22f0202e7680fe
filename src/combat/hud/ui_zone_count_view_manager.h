#pragma once

#include "engine/engine.h"

namespace duskline {

class Sector;
class UiImage;

/// The dot of one zone.
class ZoneCountUiInfo final : public Component {
public:
    void ShowPlaying();
    void ShowComplete();

private:
    void Describe(Fields& fields) override;

    Ref<UiImage> image;
    Color zonePlayingColor;
    Color zoneCompleteColor;
};

/// A dot for each zone of the current sector, unless the level opens on a boss or the sector does.
class UiZoneCountViewManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLevelStart();
    /// Replaces the dots with one for each zone of that sector.
    void BuildDots(const Ref<Sector>& sector);
    void OnZoneStart();
    void OnZoneComplete();

    Asset<Template> dotTemplate;
    Ref<Transform> contentHolder;
    std::vector<Ref<ZoneCountUiInfo>> zoneCountUiInfos;
    std::size_t zoneCount = 0;
    /// The sector whose zones the dots stand for; empty when the level opened on a boss.
    Ref<Sector> dotsSector;
};

}  // namespace duskline
